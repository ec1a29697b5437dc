#pragma once
// A weapon of a unit: fires its ammunition at targets and starts its effects.
#include <memory>

class ItemConfigWeapon;

class Weapon {
public:
    std::shared_ptr<ItemConfigWeapon> ConfigLine;
};
