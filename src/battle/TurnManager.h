#pragma once
// The turn structure of the running battle.
#include <vector>

#include "core/Singleton.h"

class Player;
class Round;

class TurnManager : public Singleton<TurnManager> {
public:
    // The running round; none outside a battle and before its first combat round.
    Round* CurrentRound = nullptr;
    // Held by asynchronous work that must end before the flow may move on; no lower bound.
    int Blocks = 0;

    void AddOnePushBlock() { ++Blocks; }
    void ReduceOnePushBlock() { --Blocks; }

    // ---- called by the sides' states and turn hooks; the turn flow gives them their bodies ----
    // Sides that asked to end their current phase early; a side's next state change consumes it.
    std::vector<Player*> IsForcePushNonAutoPushPhase;
    void Push();

    // ---- called by the battle set-up; the turn structure's own bodies replace these ----
    void ReadyToCombat();
    void StartCombat();
    int RoundIndex() const;

private:
    friend class Singleton<TurnManager>;
    TurnManager() = default;
};
