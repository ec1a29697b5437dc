#pragma once
// The turn structure of the running battle.
#include "core/Singleton.h"

class Round;

class TurnManager : public Singleton<TurnManager> {
public:
    // The running round; none outside a battle and before its first combat round.
    Round* CurrentRound = nullptr;

    // ---- called by the battle set-up; the turn structure's own bodies replace these ----
    void ReadyToCombat();
    void StartCombat();
    int RoundIndex() const;

private:
    friend class Singleton<TurnManager>;
    TurnManager() = default;
};
