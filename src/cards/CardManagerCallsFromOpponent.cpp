// Until the card flights exist, the card shown for the opponent's new draw-pile card goes at once,
// as the draw-pile one does.
#include "cards/CardManager.h"

#include "data/records/OneCard.h"

Card* CardManager::CreateCardInCenterOfScreenAndMoveToPortrait(Player* opponent, std::shared_ptr<OneCard> oneCard) {
    Card* card = CreateCardAt(std::move(oneCard), nullptr, opponent);
    RemoveCard(card);
    return card;
}
