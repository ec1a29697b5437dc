#include "effects/ToPlayerActions.h"

namespace ToPlayerActions {

Actions ChangeCastCardRank() { return {}; }
Actions DiscardAllHand() { return {}; }
Actions AddCardsTo() { return {}; }
Actions AddRandomCardsOfTypeTo() { return {}; }
Actions AddRandomCardsWithinProfessionsTo() { return {}; }
Actions DrawCardFromDrawPileDirectly() { return {}; }
Actions StealCardFromPlayer() { return {}; }
Actions SelectOneCardFromDrawPile() { return {}; }
Actions FetchCardsFromExhaustPile() { return {}; }

}  // namespace ToPlayerActions
