// The card half of a side: the members whose rules have not come yet complete at once here. The
// deck, piles and hand are in PlayerPiles.cpp.
#include <algorithm>

#include "battle/Player.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/StringStringArray.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"


















// ---- the rest of the card half completes at once ----

void Player::RecycleDiscardPileUnderDrawPile() {
    if (DiscardPile.empty()) return;
    OneCardList cards = DiscardPile;
    Util::Shuffle(cards);
    AddCardToDrawPileBottomInstantly(cards);
    ClearDiscardPile();
}
