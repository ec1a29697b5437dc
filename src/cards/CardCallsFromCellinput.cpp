// What the cell input asks of the card logic before its play checks come.
#include "cards/Card.h"

bool Card::CheckCardCostAndCanPlayAtTargetCell(HexCell*, bool, std::function<void(bool)> callback,
                                               std::function<void(HexCell*)>, bool) {
    if (callback) callback(false);
    return false;
}
