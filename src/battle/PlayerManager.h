#pragma once
// The registry of the sides of a battle.
#include <vector>

#include "core/Singleton.h"

class Player;

class PlayerManager : public Singleton<PlayerManager> {
public:
    // The human side, or none outside a battle.
    Player* GetMainPlayer();
    // The registered human side; battles set it when their sides check in.
    Player* MainPlayer = nullptr;
    // Every registered side, in check-in order.
    std::vector<Player*> Players;
    // The first registered neutral side, or none.
    Player* GetNeutralPlayer() const;
    // Set-up step, run by the battle manager's after the cells'; sides register per battle.
    void Awake() {}
    void LateUpdate();

private:
    friend class Singleton<PlayerManager>;
    PlayerManager() = default;
};
