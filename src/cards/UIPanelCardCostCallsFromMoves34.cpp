// What the card moves ask of the card-cost panel before its containers are built: no container is
// ever free, so a pick moves nothing.
#include "cards/UIPanelCardCost.h"

UIBtn* UIPanelCardCost::OccupyContainer(Card*) { return nullptr; }

bool UIPanelCardCost::IsFull() const { return true; }

void UIPanelCardCost::AllCardsArrival(Card*) {}
