// What the card play asks of the rotate-axis overlay before its controls come: it keeps the card,
// the cell and the answer it owes.
#include "battle/UIRotateAxisArea.h"

#include <utility>

void UIRotateAxisArea::Show(HexCell* focusOnCell, Card* card, std::function<void(bool)> callback) {
    Center = focusOnCell;
    NowCard = card;
    FinishCall = std::move(callback);
}
