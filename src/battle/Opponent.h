#pragma once
// The computer side the human side fights. It keeps its own wallet, never waits for a human (no
// selection, no hover, no discard step, no card-cost panel) and stops its agents before it pushes.
#include <map>
#include <string>

#include "battle/ComputerSide.h"

// The computer sides' card cost: no panel, the last hand cards other than the played one pay, while
// the side waits in the cost state. False when the hand is too small; a method text that names no
// cost method is an error and leaves side and hand as they were.
bool PayCardCostWithLastHandCards(Player& side, Card* selectedCard, int count, const std::string& method,
                                  std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback);

class Opponent : public ComputerSide {
public:
    explicit Opponent(const std::string& id = {});

    // The opponent's own money, by money id.
    std::map<std::string, int> Money;

#include "battle/ComputerSideOverrides.inc"
    void OnCheckIn() override;
    UIItemIntention* GetCardIntention(Card* card) override;
    int GetMoney(const std::string& id) override;
    void SetMoney(const std::string& id, int count) override;
    void AddMoney(const std::string& id, int delta) override;
};
