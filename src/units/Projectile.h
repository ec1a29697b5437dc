#pragma once
// A shot in flight from a weapon to a cell along the path of its projectile row, pooled and listed by
// the unit manager. On arrival it may fire the row's death weapon at the cell, then hands on to the
// weapon and ends.
#include <functional>
#include <memory>
#include <string>

#include "core/BaseGO.h"
#include "platform/engine/Math.h"

class HexCell;
class ItemConfigProjectile;
class Weapon;
struct LoopVFX;

class Projectile : public BaseGO<Projectile> {
public:
    std::shared_ptr<ItemConfigProjectile> ConfigLine;
    // The weapon that fired it; none for a shot without a launcher.
    Weapon* Owner = nullptr;
    // The looping trail while it plays.
    LoopVFX* Trail = nullptr;

    void Init(const std::string& id, Weapon* owner);
    // The callback runs once, on arrival (after the death weapon's attack when the row has one); with
    // isAutoRemove the shot then leaves the battlefield.
    void StartMove(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                   std::function<void()> callback, bool isAutoRemove);
    // Completes from the death weapon's last callback, whether or not it could attack; at once without one.
    void TriggerDeathWeapon(HexCell* triggerCell, std::function<void()> completion);
    // End effects; with isRemove the shot leaves the unit manager's list and goes back to its pool.
    void Kill(bool isRemove);

    // A shot returned early (the battle's clearing) stops flying and never arrives.
    void OnDespawned() override;

private:
    void Arrive(HexCell* targetCell, std::function<void()> callback, bool isAutoRemove);
};
