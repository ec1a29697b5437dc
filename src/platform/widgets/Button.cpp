/*
 * Turns left clicks and submit events into onClick, dropping both while the control is inactive or
 * not interactable.
 */
#include "platform/widgets/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
