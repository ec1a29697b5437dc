// Until the deck rules land, the calls the sides' states make into the card half complete at once.
#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/UIBtnFlipMode.h"

void Card::TriggerCardIsInTurnPhaseEffect(const std::string&, float, std::function<void()> finishCallback) {
    if (finishCallback) finishCallback();
}

void Player::MakePointerHoverCardZoomInAndOtherZoomOut() {}

