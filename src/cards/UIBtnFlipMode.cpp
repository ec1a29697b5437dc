/*
 * Builds the flip-mode button and keeps its on/off state in step with whether it may be used.
 * Clicks, Open and SetBtnInteractable all end in Refresh, which forces the mode off when the
 * button is not usable, recolours the icon and drops the selection. Other code reaches the button
 * through the weak instance set in Awake.
 */
#include "cards/UIBtnFlipMode.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

UIBtnFlipMode* UIBtnFlipMode::Build(platform::Transform* parent) {
    auto* view = platform::UIViewButton::Create("General", "BtnFlipMode", parent, "");
    auto* rect = platform::RectTransform::GetOrAdd(view->gameObject());
    rect->SetSizeDelta({80, 80});
    // Right of the hand, clear of the end-turn button.
    UIPieces::PinTo(rect, {1, 0}, {700, -260});
    if (auto* face = view->gameObject()->GetComponent<platform::Image>()) face->SetSprite("ui/button_round.png");
    platform::Image* icon = UIPieces::AddImage(view->transform(), "Icon", {64, 64});
    icon->SetSprite("ui/flip_mode.png");
    icon->SetRaycastTarget(false);
    auto* notify = UIPieces::Child(view->transform(), "Notify", {80, 80})
                       ->gameObject()
                       ->AddComponent<platform::ParticleSystem>();
    notify->playOnAwake = false;
    auto* button = view->gameObject()->AddComponent<UIBtnFlipMode>();
    button->Icon = icon;
    button->Notify = notify;
    // Comes after Icon is assigned, because the Refresh it triggers paints the icon grey for the
    // starting state.
    button->SetBtnInteractable(false);
    return button;
}

void UIBtnFlipMode::Awake() {
    UIBtn::Awake();
    s_instance = platform::Weak<UIBtnFlipMode>(this);
}

void UIBtnFlipMode::OnClick() {
    UIBtn::OnClick();
    Open(!IsOpen);
}

void UIBtnFlipMode::Open(bool isOpen) {
    // A request to open an unusable button ends as closed, so Open(true) is no promise that the
    // mode is on.
    IsOpen = isOpen && IsInteractable;
    Refresh();
}

void UIBtnFlipMode::SetBtnInteractable(bool isOK) {
    IsInteractable = isOK;
    SetInteractable(isOK);
    Refresh();
}

void UIBtnFlipMode::Refresh() {
    const platform::Color grey(0.5f, 0.5f, 0.5f, 1);
    if (!IsInteractable) IsOpen = false;
    if (auto* icon = Icon.Get()) icon->SetColor(IsOpen ? platform::Color::white() : grey);
    ShowNotify(false);
    // Refresh also runs from OnDisable, when the player manager may not exist, so its presence is
    // checked before it is asked for.
    if (!PlayerManager::HasInstance()) return;
    if (Player* human = PlayerManager::Instance().GetMainPlayer()) human->DeselectCard(true);
}

// The effect is only ever stopped here: nothing starts it.
void UIBtnFlipMode::ShowNotify(bool) {
    if (auto* notify = Notify.Get(); notify && notify->isPlaying()) notify->Stop(true);
}

void UIBtnFlipMode::OnDisable() {
    UIBtn::OnDisable();
    // Only the mode is reset; IsInteractable keeps its value, so an enabled button returns usable
    // but switched off.
    IsOpen = false;
    Refresh();
}
