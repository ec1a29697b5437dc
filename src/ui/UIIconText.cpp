/*
 * Builds a row of icon, label and background, then fills it on demand. Set hides whichever part is
 * empty, rebuilds the layout and makes the background transparent, so SetBGColor has to come after
 * Set to have an effect.
 */
#include "ui/UIIconText.h"

#include "core/ExtendFunc.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "data/EmojiText.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

void UIIconText::BuildTemplate(platform::GameObject& go, bool isIconAtTheFront) {
    platform::RectTransform::GetOrAdd(&go);
    auto* self = go.AddComponent<UIIconText>();
    self->BG = go.AddComponent<platform::Image>();
    auto* row = go.AddComponent<platform::HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetSpacing(4);
    auto* fitter = go.AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    // The layout group places children in the order they were added, so creating the icon before
    // or after the label decides its side.
    if (isIconAtTheFront) self->Icon = UIPieces::AddImage(go.transform(), "Icon", {32, 32});
    self->Text = UIPieces::AddLabel(go.transform(), "Text", 24);
    if (!isIconAtTheFront) self->Icon = UIPieces::AddImage(go.transform(), "Icon", {32, 32});
}

void UIIconText::Set(const std::string& icon, const std::string& text) {
    if (Icon) {
        ExtendFunc::TrySetActive(Icon->gameObject(), !icon.empty());
        if (!icon.empty()) ExtendFunc::TrySetSprite(Icon, icon);
    }
    if (Text) {
        ExtendFunc::TrySetActive(Text->gameObject(), !text.empty());
        EmojiText::Get(Text)->SetText(text, true, nullptr, false);
    }
    // Switching parts on or off changes the width, so the layout is rebuilt at once. This element
    // goes first, so that its parent is laid out with the new size.
    UIManager::Instance().ForceRebuildLayoutImmediate(transform());
    if (transform()->parent()) UIManager::Instance().ForceRebuildLayoutImmediate(transform()->parent());
    // Clears a colour left by an earlier SetBGColor.
    if (BG) BG->SetColor({0, 0, 0, 0});
}

void UIIconText::SetBGColor(platform::Color color) {
    if (BG) BG->SetColor(color);
}

void UIIconText::SetTextColor(platform::Color color) {
    if (Text) Text->SetColor(color);
}
