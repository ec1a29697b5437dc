/*
 * Polls once per Update and copies Another's interactable state onto Self, writing only when they
 * differ.
 */
#include "ui/UIFollowAnotherButton.h"

#include "platform/widgets/Button.h"

void UIFollowAnotherButton::Update() {
    if (Self && Another && Self->interactable() != Another->interactable())
        Self->SetInteractable(Another->interactable());
}
