#pragma once
// A shot in flight from a weapon to a cell, pooled and listed by the unit manager. The flight comes
// with the projectiles themselves; until then a shot arrives as soon as it starts.
#include <functional>
#include <string>

#include "core/BaseGO.h"
#include "platform/engine/Math.h"

class HexCell;
class Weapon;

class Projectile : public BaseGO<Projectile> {
public:
    std::string ID;
    Weapon* Launcher = nullptr;

    void Init(const std::string& id, Weapon* owner);
    // The callback runs once, on arrival; with isAutoRemove the shot then leaves the battlefield.
    void StartMove(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                   std::function<void()> callback, bool isAutoRemove);
    // With isRemove the shot leaves the unit manager's list and goes back to its pool.
    void Kill(bool isRemove);
};
