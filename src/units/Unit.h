#pragma once
// A unit on a cell: a pooled scene object. Only what the interface asks of it is here so far.
#include "core/BaseGO.h"

class Player;

class Unit : public BaseGO<Unit> {
public:
    // Whether fog of war hides the unit from the side; no fog exists yet.
    virtual bool IsCoveredByFog(Player* player) const {
        (void)player;
        return false;
    }
    // Whether the side sees the unit (owns it, or it is not stealthed, or it is exposed).
    virtual bool IsPlayerSeeMe(Player* player) const {
        (void)player;
        return true;
    }
};
