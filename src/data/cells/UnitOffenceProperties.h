#pragma once
// A unit's attack statistics. Here: the fields and their reading from a cell (the value half of an
// enhancement); defaults, arithmetic and the attack formula belong with the units code.
#include <memory>
#include <optional>
#include <vector>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"

struct JsonStruct;
class StringIntPair;
class Unit;

class UnitOffenceProperties {
public:
    REFLECTED(UnitOffenceProperties);

    Unit* Owner = nullptr;  // set by the unit, never by a cell
    MyIntPtr BaseAttack;
    MyIntPtr Might;
    MyIntPtr ExtraAttack;
    MyFloatPtr Multiplier;
    MyFloatPtr CriticalChance;
    MyFloatPtr CriticalDamageMultiplier;
    // Distance bonuses: key "-" at any distance, or a distance written as a decimal number.
    std::vector<std::shared_ptr<StringIntPair>> ExtraDamageInDistance;
    MyFloatPtr ExtraDamageInDistanceMultiplier;
    MyIntPtr FixedValueOfLifeDrain;
    MyFloatPtr PercentageOfLifeDrain;

    // [base attack, might, extra attack, multiplier, critical chance, critical damage multiplier, then
    //  optionally distance bonuses ([[key, int], ...]), their multiplier, fixed life drain, life drain
    //  share]; values left out at the end stay unset. Not an array: none.
    static std::shared_ptr<UnitOffenceProperties> __Create(const JsonStruct& info);
    // The unit's own values: its base attack, no bonuses, multipliers 1.
    void SetDefault(Unit* owner, int baseAttack);
    // The unit step of the damage formula: dmg plus the attack values, the distance bonus, the
    // multiplier, a critical strike and the efficiency; at least 1. isIgnoreCrit none rolls only
    // for a sure critical strike. Chain damage of the owner's weapon is applied by the weapon.
    int Calculate(int dmg, std::optional<bool> isIgnoreCrit, bool& isCrit, bool isIgnoreDist, int dist,
                  float efficiency) const;
};
