#pragma once
// The card-cost panel, where the human side chooses the hand cards that pay a card's cost. Until
// its places and confirmation come, it keeps what it was asked to prepare.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

class Card;
class Player;
class UIBtn;
enum class ECostCardMethod : int;

class UIPanelCardCost : public Singleton<UIPanelCardCost> {
public:
    using PaidCallback = std::function<void(Player*, std::vector<Card*>, ECostCardMethod)>;
    struct CardCostRequest {
        int Count = 0;
        Player* Side = nullptr;
        std::string CostCardMethod;
        bool CanCancel = false;
        PaidCallback Call;
    };
    std::vector<CardCostRequest> Requests;

    // Prepares the panel for `count` cards; `costCardMethod` names an ECostCardMethod.
    void SetCardCost(int count, Player* player, const std::string& costCardMethod, bool canCancel, PaidCallback call) {
        Requests.push_back({count, player, costCardMethod, canCancel, std::move(call)});
    }

    // ---- asked by the card moves (UIPanelCardCostCallsFromMoves34.cpp) ----
    // The first free container, now holding `card`; none when every one is filled.
    UIBtn* OccupyContainer(Card* card);
    // No container is free (also with no containers).
    bool IsFull() const;
    // The last card of a filling has landed: asks the player to confirm.
    void AllCardsArrival(Card* lastCard);

private:
    friend class Singleton<UIPanelCardCost>;
    UIPanelCardCost() = default;
};
