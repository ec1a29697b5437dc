/*
 * Runs the creation callback at once, inside StartCreate, and leaves the unit manager only when
 * killed with isRemove.
 */
#include "presentation/Beam.h"

#include "units/UnitManager.h"

void Beam::Init(const std::string& id, Weapon* owner) {
    ID = id;
    Launcher = owner;
}

void Beam::StartCreate(platform::Vector3, platform::Vector3, HexCell*, std::function<void()> callback) {
    if (callback) callback();
}

void Beam::Kill(bool isRemove) {
    if (isRemove) UnitManager::Instance().RemoveLaser(gameObject());
}
