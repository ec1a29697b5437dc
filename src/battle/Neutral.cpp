#include "battle/Neutral.h"

#include "battle/Opponent.h"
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

bool Neutral::StartCardCost(Card* selectedCard, int count, const std::string& method, bool,
                            std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback) {
    return PayCardCostWithLastHandCards(*this, selectedCard, count, method, std::move(callback));
}
