#include "units/Projectile.h"

#include <utility>

#include "units/UnitManager.h"

void Projectile::Init(const std::string& id, Weapon* owner) {
    ID = id;
    Launcher = owner;
}

void Projectile::StartMove(platform::Vector3, platform::Vector3, HexCell*, std::function<void()> callback,
                           bool isAutoRemove) {
    if (callback) callback();
    Kill(isAutoRemove);
}

void Projectile::Kill(bool isRemove) {
    if (isRemove) UnitManager::Instance().RemoveProjectile(this);
}
