#pragma once
// The running battle.
#include "core/Singleton.h"

class Player;

class BattleManager : public Singleton<BattleManager> {
public:
    // Counts down the save-and-load grace time while not negative (real time).
    float SLTimeTimer = -1;
    // The graded situation of the current battle, refreshed every frame; 0 without a battle.
    int BattleSituation = 0;

    // Set-up step, run by the start-up sequence: wakes the cells, then the sides.
    void Awake();
    void Update();
    // The chosen battle speed; a running stage takes it as its battle time scale.
    float BattleSpeed = 1;
    void SetBattleSpeed(float speed);

    // Units made and removed this battle: the Player counters for the human side, the Opponent
    // counters for every other side.
    int CreatedPlayerUnitsCount = 0;
    int CreatedOpponentUnitsCount = 0;
    int DestroyedPlayerUnitsCount = 0;
    int DestroyedOpponentUnitsCount = 0;
    // Set by the first PlayerLose of a battle; later calls change nothing.
    bool IsWinLose = false;
    Player* LosePlayer = nullptr;
    // Decides the battle once with that side as the loser; the result screen comes with the battle
    // end.
    void PlayerLose(Player* losePlayer);

    // ---- read and reset by the turn phases ----
    // Damage counted during the current turn.
    int TempOneTurnDamages = 0;

private:
    friend class Singleton<BattleManager>;
    BattleManager() = default;
    int GradeBattleSituation() const;
};
