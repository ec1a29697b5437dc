/*
 * Sets up the side that is neither human nor opponent and has it pay card costs through the same
 * hand-card routine that Opponent uses.
 */
#include "battle/Neutral.h"

#include "battle/Opponent.h"
#include "data/records/OneCard.h"

Neutral::Neutral(const std::string& id) : ComputerSide(id) {}

void Neutral::AwakePlayerOwnerShip() {
    PlayerOwnership = EPlayerOwnership::Neutral;
}

bool Neutral::StartCardCost(Card* selectedCard, int count, const std::string& method, bool,
                            std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback) {
    return PayCardCostWithLastHandCards(*this, selectedCard, count, method, std::move(callback));
}
