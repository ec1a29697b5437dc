/*
 * Drives a menu button's label colour: highlight on hover, normal on leaving, and a fixed colour
 * while the button cannot be used. Restore and Highlight do nothing for an unusable button, whose
 * colour Update sets each frame instead.
 */
#include "frontend/UIMainMenuButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Label.h"

void UIMainMenuButton::Awake() {
    Btn = gameObject()->GetComponent<platform::UIViewButton>();
    // A label assigned beforehand is kept; otherwise the button's own is taken.
    if (!Label && Btn) Label = Btn->label();
    IsFadeInOver = true;
}

void UIMainMenuButton::Start() {
    Restore(true);
}

void UIMainMenuButton::OnSpawned() {
    Restore(true);
}

void UIMainMenuButton::OnDespawned() {
    Restore(true);
}

void UIMainMenuButton::OnDisable() {
    Restore(true);
}

bool UIMainMenuButton::IsInteractable() const {
    return Btn && Btn->interactable();
}

void UIMainMenuButton::Restore(bool isInstant) {
    if (!Label || !IsInteractable()) return;
    // Stops a running colour tween, which would go on overwriting the new colour. Kill finds it
    // because the tweens here are registered with the label as target.
    platform::Tween::Kill(Label);
    if (isInstant)
        Label->SetColor(NormalLabelColor);
    else
        platform::Tween::GraphicColor(Label, NormalLabelColor, TweenDuration).SetEase(platform::Ease::Linear).SetTarget(Label);
}

void UIMainMenuButton::Highlight() {
    if (!Label || !IsInteractable()) return;
    platform::Tween::Kill(Label);
    platform::Tween::GraphicColor(Label, HighlightLabelColor, TweenDuration).SetEase(platform::Ease::Linear).SetTarget(Label);
}

void UIMainMenuButton::FadeIn(float duration) {
    if (!Label) return;
    // Holds Update back, which would otherwise write the opaque disabled colour over the fade of
    // an unusable button.
    IsFadeInOver = false;
    const platform::Color target = IsInteractable() ? NormalLabelColor : DisableColor;
    Label->SetColor(target.WithAlpha(0));
    platform::Tween::GraphicColor(Label, target, duration).SetTarget(Label);
}

void UIMainMenuButton::Update() {
    if (IsFadeInOver && Label && !IsInteractable()) Label->SetColor(DisableColor);
}

void UIMainMenuButton::OnPointerEnter(platform::PointerEventData&) {
    Highlight();
}

void UIMainMenuButton::OnPointerExit(platform::PointerEventData&) {
    Restore(false);
}
