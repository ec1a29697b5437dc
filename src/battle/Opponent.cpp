/*
 * Keeps the computer opponent's wallet and pays card costs straight from the end of a hand.
 * OnCheckIn rebuilds the wallet, and the money methods then work on that map by id. The cost
 * routine is a free function, so that a side of another class can share it.
 */
#include "battle/Opponent.h"

#include <algorithm>
#include <stdexcept>

#include "cards/ECostCardMethod.h"
#include "data/ConfigManager.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Random.h"

Opponent::Opponent(const std::string& id) : ComputerSide(id) {}

void Opponent::AwakePlayerOwnerShip() {
    PlayerOwnership = EPlayerOwnership::Opponent;
}

void Opponent::OnCheckIn() {
    Money.clear();
    // Each configured id gets an entry first, because GetMoney throws on an id the map lacks. Ids
    // without a starting amount stay at 0.
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigMoney>()->GetAllItems()) Money[id] = 0;
    Player::OnCheckIn();
    auto primary = GetPrimaryProfession();
    if (!primary || !primary->ConfigLine) return;
    for (const auto& pair : primary->ConfigLine->InitialMoney)
        if (pair) Money[MyString::ToText(pair->Str)] = MyInt::ToInt(pair->Int);
}

int Opponent::GetMoney(const std::string& id) {
    auto it = Money.find(id);
    if (it == Money.end()) throw std::out_of_range("the opponent's wallet has no money \"" + id + "\"");
    return it->second;
}

void Opponent::SetMoney(const std::string& id, int count) {
    // Debts are cut to zero: with 3 in the wallet, AddMoney of -5 stores 0, not -2.
    Money[id] = std::max(0, count);
}

void Opponent::AddMoney(const std::string& id, int delta) {
    SetMoney(id, GetMoney(id) + delta);
}

bool PayCardCostWithLastHandCards(Player& side, Card* selectedCard, int count, const std::string& method,
                                  std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback) {
    if (!side.CheckIfHandIsEnoughToCostCard(count)) return false;
    // Read before the state changes: a side left in the cost state would never play again.
    ECostCardMethod parsed = ECostCardMethod::DiscardHand;
    if (!TryParseECostCardMethod(method, parsed))
        throw std::invalid_argument("\"" + method + "\" names no card cost method");
    const std::string remembered = side.PlayerStateID;
    side.ChangePlayerState("main_playerstate_6");
    std::vector<Card*> taken;
    // Walks from the newest end of the hand. With A B C D in hand, C being played and a count of
    // 2, it takes D and then B.
    for (auto it = side.Hand.rbegin(); it != side.Hand.rend() && static_cast<int>(taken.size()) < count; ++it)
        if (*it != selectedCard) taken.push_back(*it);
    Player* payer = &side;
    side.FinishCardCost(taken, parsed, [payer, remembered, taken, parsed, callback = std::move(callback)] {
        // The earlier state comes back before the callback, so the callback sees the side as it
        // was before paying.
        payer->ChangePlayerState(remembered);
        if (callback) callback(payer, taken, parsed);
    });
    return true;
}

bool Opponent::StartCardCost(Card* selectedCard, int count, const std::string& method, bool,
                             std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback) {
    return PayCardCostWithLastHandCards(*this, selectedCard, count, method, std::move(callback));
}
