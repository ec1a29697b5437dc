#pragma once
// The registry of the sides of a battle.
#include "core/Singleton.h"

class Player;

class PlayerManager : public Singleton<PlayerManager> {
public:
    // The human side, or none outside a battle.
    Player* GetMainPlayer();
    void LateUpdate();

private:
    friend class Singleton<PlayerManager>;
    PlayerManager() = default;
};
