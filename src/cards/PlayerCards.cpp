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
void Player::PlayCard(Card*, HexCell*, std::function<void(bool)> callback, std::function<void(HexCell*)>) {
    if (callback) callback(false);
}
bool Player::CheckIfHandIsEnoughToCostCard(int count) {
    const int selected = SelectedCardInHand.empty() ? 0 : 1;
    return static_cast<int>(Hand.size()) - selected >= count;
}
void Player::FinishCardCost(std::vector<Card*>, ECostCardMethod, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::CancelCardCost() {}
void Player::CostThisCard(Card*) {}
void Player::CancelCostThisCard(Card*) {}

void Player::RecycleDiscardPileUnderDrawPile() {
    if (DiscardPile.empty()) return;
    OneCardList cards = DiscardPile;
    Util::Shuffle(cards);
    AddCardToDrawPileBottomInstantly(cards);
    ClearDiscardPile();
}

// Hand zoom comes with the card object's pointer handling.
void Player::MakePointerHoverCardZoomInAndOtherZoomOut() {}
