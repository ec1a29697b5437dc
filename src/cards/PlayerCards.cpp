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

void Player::RemoveCardInHandInstantly(Card* card, bool, std::function<void()> finishCall) {
    std::erase(Hand, card);
    std::erase(SelectedCardInHand, card);
    if (finishCall) finishCall();
}

void Player::RemoveCardInHandSilently(Card* card) {
    RemoveCardInHandInstantly(card, false, nullptr);
    bool mustDiscard = static_cast<int>(Hand.size()) > std::max(0, ExtraHandLimit);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit, this,
                                             mustDiscard);
}

// ---- the rest of the card half completes at once ----
void Player::OnDownTheDrawPileKeyCode(int) {}
void Player::OnDownThePlayHandKeyCode(int) {}
void Player::OnUpThePlayHandKeyCode(int) {}
void Player::OnDownTheFlipHandKeyCode(int) {}
void Player::OnUpTheFlipHandKeyCode(int) {}
void Player::OnDownTheFlipAllHandKeyCode() {}
void Player::OnUpTheFlipAllHandKeyCode() {}
void Player::OnDownThePlaySelectedCardsKeyCode() {}
void Player::OnUpThePlaySelectedCardsKeyCode() {}
bool Player::IsSelectCard(Card*) {
    return false;
}
void Player::PlayCard(Card*, HexCell*, std::function<void(bool)> callback, std::function<void(HexCell*)>) {
    if (callback) callback(false);
}
void Player::SelectCard(Card*) {}
void Player::DeselectCard(bool) {}
bool Player::CanDrawCardWithRank(const std::string&, std::shared_ptr<OneCard>&, int&) {
    return false;
}
void Player::PlayDrawCardAnim(std::shared_ptr<OneCard>, const std::string&, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::DrawInitHand(std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::DrawCard(const std::string&, std::function<void(bool)> finishCall) {
    if (finishCall) finishCall(false);
}
void Player::DrawCardDirectlyIgnoringBandwidth(std::shared_ptr<OneCard>, const std::string&, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::DrawCardDirectlyIgnoringBandwidth(const std::string&, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::DrawCardDirectlyIgnoringBandwidth(std::shared_ptr<OneCard>, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
std::shared_ptr<OneCard> Player::GetFirstCardInDrawPileByRank(const std::string&) {
    return {};
}
int Player::GetCanDrawCardCount(int) {
    return 0;
}
std::vector<std::shared_ptr<OneCard>> Player::GetCanDrawCards(int) {
    return {};
}
int Player::GetRandomCanDrawRankBandwidthCost() {
    return 0;
}
void Player::SelectOneCard(std::vector<std::shared_ptr<OneCard>>, std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr>, std::vector<MyStringPtr>) {
    if (finishCall) finishCall(nullptr);
}
void Player::PlayMoveCardInHandToDiscardPileAnim(Card*) {}
void Player::RemoveCardInHandToDiscardPile(Card*, bool, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::PlayMoveCardInHandToDrawPileAnim(Card*) {}
void Player::MoveCardInHandToDrawPile(Card*) {}
void Player::RemoveCardInHandToDiscardPileButMoveCardToCell(Card*, HexCell*) {}
void Player::PlayMoveCardInHandToCellAnim(Card*, HexCell*) {}
void Player::RemoveCardInHandToCell(Card*, HexCell*) {}
void Player::PlayMoveCardInHandToUnitAnim(Card*, Unit*) {}
void Player::RemoveCardInHandToUnit(Card*, Unit*) {}
void Player::PlayMoveCardInHandToWorldEnhancementIconAnim(Card*, WorldEnhancementIcon*) {}
void Player::RemoveCardInHandToWorldEnhancementIcon(Card*, WorldEnhancementIcon*) {}
void Player::ClearAllNihilityCards(std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::ClearAllSacrificeCards(std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::StartDiscardPhase(bool, float) {}
void Player::DiscardCard(Card*, bool, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
bool Player::CheckIfHandIsEnoughToCostCard(int) {
    return false;
}
bool Player::StartCardCost(Card*, int, const std::string&, bool, std::function<void(Player*, std::vector<Card*>, ECostCardMethod)>) {
    return false;
}
void Player::FinishCardCost(std::vector<Card*>, ECostCardMethod, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::CancelCardCost() {}
void Player::CostThisCard(Card*) {}
void Player::CancelCostThisCard(Card*) {}
void Player::FetchCardsFromExhaustPile(int, std::function<void()> finish) {
    if (finish) finish();
}
void Player::OnClickCardInPopShowAndAddToHand(Card*) {}
void Player::MoveCardToCenterOfScreenThenExhaust(Card*, std::function<void()> finishCall, bool) {
    if (finishCall) finishCall();
}
void Player::ExhaustCardFromHand(Card*, std::function<void()> finishCall, bool) {
    if (finishCall) finishCall();
}
void Player::ExhaustCardDirectly(Card*, std::function<void()> finishCall, bool) {
    if (finishCall) finishCall();
}
void Player::ExhaustAllHandExcept(Card*, std::function<void()> finishCall, bool) {
    if (finishCall) finishCall();
}
void Player::DiscardAllHand(bool, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::DiscardAllHandExcept(Card*, bool, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::RedrawAllHandExcept(Card*) {}
void Player::PlayMoveCardFromUnitToDiscardPileAnim(Unit*) {}
void Player::ReclaimCardFromUnitToDiscardPile(Unit*, bool) {}
void Player::ReclaimCardFromUnitToHand(Unit*, std::function<void()> callback) {
    if (callback) callback();
}
void Player::AnnihilateCardFromHand(Card*) {}
void Player::AnnihilateCardFromHandDirectly(Card*, bool) {}
void Player::PlayStealCardFromOpponentHandToMyHandAnim(Player*, Card*, std::function<void(Card*)> callback) {
    if (callback) callback(nullptr);
}
void Player::StealCardFromPlayer(Player*, const std::string&, int, const std::string&, std::function<void(Card*)> callback) {
    if (callback) callback(nullptr);
}
void Player::PlayAnnihilateCardFromHandAnim(Card*) {}

void Player::RecycleDiscardPileUnderDrawPile() {
    if (DiscardPile.empty()) return;
    OneCardList cards = DiscardPile;
    Util::Shuffle(cards);
    AddCardToDrawPileBottomInstantly(cards);
    ClearDiscardPile();
}

// Hand zoom comes with the card object's pointer handling.
void Player::MakePointerHoverCardZoomInAndOtherZoomOut() {}
