#pragma once
// Actions of the effect families that other subsystems already rely on: the battlefield growth of
// the to-player family and the damage of the on-unit family.
#include <functional>
#include <memory>

#include "units/Unit.h"

class Card;
class ItemConfigEffect;
class Player;
class Weapon;

namespace EffectActions {

// What a damage action needs of its execution.
struct DamageOrder {
    std::shared_ptr<ItemConfigEffect> Row;
    Player* Caster = nullptr;
    Card* Source = nullptr;
    Unit::UnitHandle Attacker;
    Weapon* Launcher = nullptr;
    float Efficiency = 1;
};

// The row's ExpandBattleField, then its ExpandBattleFieldOfCurrentMap, then `done` once.
void ExpandBattleField(const std::shared_ptr<ItemConfigEffect>& row, std::function<void()> done);
// The row's Damage on the unit, then `done` once.
void Damage(const DamageOrder& order, Unit* unit, std::function<void()> done);

}  // namespace EffectActions
