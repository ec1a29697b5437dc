/*
 * Shows the name and description of a buff or world enhancement in a box that sizes itself to its
 * text. Both Init overloads fill the labels, then hand the configured offset to Refresh. Refresh
 * settles the layout first, starts the fade, then measures the text group and moves the box in
 * screen pixels. The box should already stand at its icon when Init is called, because placement
 * starts from its current position.
 */
#include "ui/UIBuffDescBox.h"

#include "core/Util.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "data/EmojiText.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "units/BuffIcon.h"
#include "battle/Player.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/BattleTables.h"
#include "effects/WorldEnhancementBar.h"
#include "platform/text/Format.h"

void UIBuffDescBox::BuildTemplate(platform::GameObject& go) {
    auto* root = platform::RectTransform::GetOrAdd(&go);
    root->SetSizeDelta({300, 100});
    // The lower left corner is the pivot here and on the group, so the box grows right and up, and
    // Refresh has just those two edges to check.
    root->SetPivot({0, 0});
    auto* self = go.AddComponent<UIBuffDescBox>();
    self->Canvas = go.AddComponent<platform::CanvasGroup>();
    platform::RectTransform* group = UIPieces::Child(go.transform(), "Group", {300, 100});
    // The text group sits on the box's own corner, so placing the box places the group.
    group->SetAnchors({0, 0}, {0, 0});
    group->SetPivot({0, 0});
    group->SetAnchoredPosition({0, 0});
    self->Group = group->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    self->Group->SetChildControlWidth(true);
    self->Group->SetChildControlHeight(true);
    auto* fitter = group->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    self->Name = UIPieces::AddLabel(group->transform(), "Name", 24);
    self->Desc = UIPieces::AddLabel(group->transform(), "Desc", 20);
}

// A null icon or missing row gives empty texts, but the box is still laid out and faded in.
void UIBuffDescBox::Init(BuffIcon* buffIcon) {
    auto row = buffIcon ? buffIcon->ConfigLine : nullptr;
    if (Name)
        EmojiText::Get(Name)->SetText(row && row->Name ? row->Name->ToStringWithObject(buffIcon) : "", true,
                                      nullptr, false);
    if (Desc)
        EmojiText::Get(Desc)->SetText(row && row->Desc ? row->Desc->ToStringWithObject(buffIcon) : "", true,
                                      nullptr, true);
    auto setting = ConfigGlobalSetting::GetConfig();
    Refresh(setting ? setting->BuffDescBoxUIOffset : platform::Vector3{});
}

void UIBuffDescBox::Init(WorldEnhancementIcon* icon, Player* owner) {
    auto row = icon ? icon->ConfigLine : nullptr;
    if (Name)
        EmojiText::Get(Name)->SetText(row && row->Name ? row->Name->ToStringWithObject(icon) : "", true, nullptr,
                                      false);
    if (Desc) {
        std::string desc = row && row->Desc ? row->Desc->ToStringWithObject(icon) : "";
        std::string colour = owner && owner->ConfigLine ? MyString::ToText(owner->ConfigLine->PlayerColor) : "";
        // The arguments are used out of order: {3} is the colour around the owner line, {1} the
        // translated caption and {2} the player's name. The owner line goes below the description,
        // right-aligned at 80% size.
        desc = fmt::format("{0}\n<align=right><color={3}><size=80%>{1} {2}</size></color>", desc,
                           TranslatedString::Get("Battle|Owner_Is")->ToString(), owner ? owner->PlayerName : "",
                           colour);
        EmojiText::Get(Desc)->SetText(desc, true, nullptr, true);
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    Refresh(setting ? setting->BuffDescBoxUIOffset : platform::Vector3{});
}

// Each call adds the offset to wherever the group stands now, so a second call without placing the
// box anew shifts it again. Without a Group the box fades in but is not moved.
void UIBuffDescBox::Refresh(platform::Vector3 offset) {
    auto& ui = UIManager::Instance();
    // Layout and fitters must be brought up to date before the size is read below, or the box
    // would be clamped by the size of its previous text.
    ui.ForceRebuildLayoutImmediate(transform());
    for (auto* fitter : gameObject()->GetComponentsInChildren<platform::ContentSizeFitter>())
        fitter->ForceRecompute();
    if (Canvas) {
        auto setting = ConfigGlobalSetting::GetConfig();
        UIPieces::FadeIn(Canvas, FadeTweener,
                         UIPieces::Seconds(setting ? setting->BuffDescBoxFadeInDuration : nullptr));
    }
    if (!Group) return;
    auto* groupRect = platform::RectTransform::Of(Group->gameObject());
    // Turns reference pixels into screen pixels, for the size and the offset alike. At a ratio of
    // 0.5, an offset of 40 moves the box by 20.
    const float r = ui.CanvasRatio();
    platform::Vector2 size = Util::GetContentSizeFitterSize(groupRect) * r;
    platform::Camera* camera = ui.GetUICamera();
    platform::Vector3 s =
        camera ? camera->WorldToScreenPoint(Group->transform()->position()) : Group->transform()->position();
    s.x += offset.x * r;
    s.y += offset.y * r;
    platform::Vector3 scale = Group->transform()->localScale();
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    // On a screen 1920 wide, a box at 1800 with width 300 and scale 1 is over by 1800 + 300 - 1920
    // = 180, so it moves to 1620.
    if (float over = s.x + size.x * scale.x - w; over > 0) s.x -= over;
    if (float over = s.y + size.y * scale.y - h; over > 0) s.y -= over;
    // The root is moved to the point worked out for the group, which fits because both share the
    // same corner.
    transform()->SetPosition(camera ? camera->ScreenToWorldPoint(s) : s);
}
