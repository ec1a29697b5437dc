// What the card object asks of card selection and card play before they come: a press selects
// nothing, drags do nothing, a flipped card is selected as the side's card, and no markers or
// Individual effects exist yet.
#include "battle/Player.h"
#include "cards/Card.h"

void Card::OnPointerDown(platform::GameObject*, platform::PointerEventData*) {}
void Card::OnPointerBeginDrag(platform::GameObject*, platform::Vector2, int) {}
void Card::OnPointerDrag(platform::GameObject*, platform::Vector2, int) {}
void Card::OnPointerEndDrag(platform::GameObject*, platform::Vector2, int) {}
void Card::OnReadyToSelect(bool) {
    if (Owner) Owner->SelectCard(this);
}
void Card::RefreshAllCellsToWhetherCanPlayAtIt() {}
