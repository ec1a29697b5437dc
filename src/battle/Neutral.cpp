#include "battle/Neutral.h"

#include "data/records/OneCard.h"

Neutral::Neutral(const std::string& id) : Player(id) {}

void Neutral::AwakePlayerOwnerShip() {
    PlayerOwnership = EPlayerOwnership::Neutral;
}

void Neutral::OnPanelShowed(platform::UIView*) {}
void Neutral::OnPlayerStateChanged(Player*, ItemConfigPlayerState*) {}
void Neutral::OnPhaseWillChange(Phase*, Phase*) {}

void Neutral::PushPhase() {
    StopAI();
    Player::PushPhase();
}

void Neutral::PushPhase(float delay) {
    StopAI();
    Player::PushPhase(delay);
}

void Neutral::WinLose() {
    StopAI();
    Player::WinLose();
}

void Neutral::SelectUnit(Unit*) {}
void Neutral::DeselectUnit(bool) {}
void Neutral::RefreshMouseHoveringCell() {}

void Neutral::SelectCard(Card* card) {
    SelectedCardInHand.push_back(card);
}

void Neutral::DeselectCard(bool) {
    SelectedCardInHand.clear();
}

// Drawn cards join the hand without any flight.
void Neutral::PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string&, std::function<void()> finishCall) {
    AddCardToHand(std::move(oneCard), std::move(finishCall));
}

void Neutral::MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall, bool isTriggerEffect) {
    ExhaustCardDirectly(card, std::move(finishCall), isTriggerEffect);
}

// ---- card moves and costs: they show nothing and complete at once ----
void Neutral::SelectOneCard(std::vector<std::shared_ptr<OneCard>>, std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr>, std::vector<MyStringPtr>) {
    if (finishCall) finishCall(nullptr);
}
void Neutral::PlayMoveCardInHandToDiscardPileAnim(Card*) {}
void Neutral::PlayMoveCardInHandToDrawPileAnim(Card*) {}
void Neutral::PlayMoveCardInHandToCellAnim(Card*, HexCell*) {}
void Neutral::PlayMoveCardInHandToUnitAnim(Card*, Unit*) {}
void Neutral::PlayMoveCardInHandToWorldEnhancementIconAnim(Card*, WorldEnhancementIcon*) {}
void Neutral::StartDiscardPhase(bool, float) {}
bool Neutral::StartCardCost(Card*, int, const std::string&, bool, std::function<void(Player*, std::vector<Card*>, ECostCardMethod)>) {
    return false;
}
void Neutral::FetchCardsFromExhaustPile(int, std::function<void()> finish) {
    if (finish) finish();
}
void Neutral::PlayMoveCardFromUnitToDiscardPileAnim(Unit*) {}
void Neutral::PlayStealCardFromOpponentHandToMyHandAnim(Player*, Card*, std::function<void(Card*)> callback) {
    if (callback) callback(nullptr);
}
void Neutral::PlayAnnihilateCardFromHandAnim(Card*) {}
