// What the hand-card selection asks of the card object, flipping and Individual plays before they
// come: nothing to show on hover, no flip, no undo; every callback runs at once.
#include "cards/Card.h"

void Card::OnPointerEnter() {}
void Card::OnPointerExit() {}
void Card::OnRightClick() {}
void Card::ZoomIn() {}

bool Card::FlipCardBack(bool, std::function<void()> finishCall) {
    if (finishCall) finishCall();
    return false;
}

void Card::CancelIndividualEffects(std::function<void()> callback) {
    if (callback) callback();
}
