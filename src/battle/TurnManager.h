#pragma once
// The turn structure of the running battle.
#include "core/Singleton.h"

class Round;

class TurnManager : public Singleton<TurnManager> {
public:
    // The running round; none outside a battle and before its first combat round.
    Round* CurrentRound = nullptr;
    // Held by asynchronous work that must end before the flow may move on; no lower bound.
    int Blocks = 0;

    void AddOnePushBlock() { ++Blocks; }
    void ReduceOnePushBlock() { --Blocks; }

private:
    friend class Singleton<TurnManager>;
    TurnManager() = default;
};
