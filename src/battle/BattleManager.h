#pragma once
// The running battle.
#include "core/Singleton.h"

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

private:
    friend class Singleton<BattleManager>;
    BattleManager() = default;
    int GradeBattleSituation() const;
};
