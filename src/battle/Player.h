#pragma once
// A side in battle.
#include <vector>

#include "battle/EPlayerOwnership.h"

class Card;

class Player {
public:
    virtual ~Player() = default;

    EPlayerOwnership PlayerOwnership = EPlayerOwnership::Player;
    // The side's card objects in hand, in hand order.
    std::vector<Card*> Hand;
};
