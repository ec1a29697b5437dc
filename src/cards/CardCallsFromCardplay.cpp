// What the card play asks of the card object and of flipping before those land: a card shows no
// flame, turns back at once, and draws no zoom, keyword boxes, sorting or markers.
#include "cards/Card.h"

bool Card::IsFlamed() const {
    return false;
}

bool Card::FlipCardBack(bool, std::function<void()> finishCall) {
    if (finishCall) finishCall();
    return false;
}

void Card::ZoomOut(bool) {}

void Card::ShowCardKeywords(bool) {}

void Card::SetCardSortingOrder(bool, int) {}

void Card::RefreshAllCellsToWhetherCanPlayAtIt() {}

void Card::HoldOutOfPool(bool isHold) {
    if (isHold) {
        ++OutOfPoolHolds;
        return;
    }
    if (OutOfPoolHolds > 0) --OutOfPoolHolds;
    TryDespawn();
}
