/*
 * Builds a box with an icon and name above a description, and fills it from either a keyword row
 * or an attachment row. Both ways in follow the same order: look up the row, hide the icon if it
 * has no sprite, set the texts, restore full opacity and then call Refresh. Refresh comes last
 * because the box takes its size from the texts. A bound card, when given, is used to build the
 * description.
 */
#include "ui/UIKeywordBox.h"

#include "cards/Card.h"
#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/KeywordManager.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "data/EmojiText.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {
// Empty both for a missing path and for one without a sprite; callers take empty as the sign to
// hide the icon.
std::string SpritePathOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}
// With a card the text is built against that card, otherwise it is the plain translation. A
// missing description gives an empty text.
std::string DescOf(const TranslatedStringPtr& desc, Card* bindCard) {
    if (!desc) return {};
    return bindCard ? desc->ToStringWithObject(bindCard) : desc->ToString();
}
}  // namespace

void UIKeywordBox::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({320, 80});
    auto* self = go.AddComponent<UIKeywordBox>();
    self->CG = go.AddComponent<platform::CanvasGroup>();
    go.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.75f});
    auto* column = go.AddComponent<platform::VerticalLayoutGroup>();
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    // With both fits set to the preferred size, the box follows its content, and the 320 by 80 set
    // above is only a starting size.
    auto* fitter = go.AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    // Added before Desc, so the column places it on top.
    platform::RectTransform* head = UIPieces::Child(go.transform(), "Head", {320, 32});
    auto* row = head->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    self->Icon = UIPieces::AddImage(head->transform(), "Icon", {28, 28});
    self->Name = UIPieces::AddLabel(head->transform(), "Name", 24);
    self->Desc = UIPieces::AddLabel(go.transform(), "Desc", 20);
}

void UIKeywordBox::Init(const std::string& id, Card* bindCard) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigKeyword>();
    KeywordConfigLine = table->GetItem(id);
    std::string icon = KeywordConfigLine ? SpritePathOf(KeywordConfigLine->Icon) : std::string();
    if (Icon) {
        ExtendFunc::TrySetActive(Icon->gameObject(), !icon.empty());
        if (!icon.empty()) ExtendFunc::TrySetSprite(Icon, icon, platform::Color::white());
    }
    // The name is looked up by id through KeywordManager, not taken from the row, so it does not
    // depend on the row being found.
    if (Name) EmojiText::Get(Name)->SetText(KeywordManager::Instance().GetKeyword(id), true, nullptr, false);
    if (Desc)
        EmojiText::Get(Desc)->SetText(KeywordConfigLine ? DescOf(KeywordConfigLine->Desc, bindCard) : "",
                                      true, nullptr, true);
    if (CG) {
        // A tween still running on the group would go on changing the opacity after it is set to
        // 1, so it is ended first.
        platform::Tween::Kill(CG);
        CG->SetAlpha(1);
    }
    Refresh();
}

// Differs from Init in that the name and the icon's tint come from the attachment row itself, so
// an unknown id gives an empty name and description and no icon.
void UIKeywordBox::InitForAttachment(const std::string& id, Card* bindCard) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    AttachConfigLine = table->GetItem(id);
    std::string icon = AttachConfigLine ? SpritePathOf(AttachConfigLine->Icon) : std::string();
    if (Icon) {
        ExtendFunc::TrySetActive(Icon->gameObject(), !icon.empty());
        // The row needs no null check here, because the path can be non-empty only when the row
        // was found.
        if (!icon.empty()) ExtendFunc::TrySetSprite(Icon, icon, AttachConfigLine->IconColor);
    }
    if (Name)
        EmojiText::Get(Name)->SetText(
            AttachConfigLine && AttachConfigLine->Name ? AttachConfigLine->Name->ToString() : "", true,
            nullptr, false);
    if (Desc)
        EmojiText::Get(Desc)->SetText(AttachConfigLine ? DescOf(AttachConfigLine->Desc, bindCard) : "", true,
                                      nullptr, bindCard != nullptr);
    if (CG) {
        platform::Tween::Kill(CG);
        CG->SetAlpha(1);
    }
    Refresh();
}

void UIKeywordBox::Refresh() {
    // The layout is rebuilt with the new texts first, so that the fitters then recompute from
    // current sizes.
    UIManager::Instance().ForceRebuildLayoutImmediate(transform());
    for (auto* fitter : gameObject()->GetComponentsInChildren<platform::ContentSizeFitter>())
        fitter->ForceRecompute();
}
