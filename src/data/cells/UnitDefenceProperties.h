#pragma once
// A unit's defence statistics: the fields, their reading from a cell (the value half of an
// enhancement) and the defaults from the armour row; copying and arithmetic are units code.
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"

struct JsonStruct;
class ItemConfigArmor;
class Unit;

class UnitDefenceProperties {
public:
    REFLECTED(UnitDefenceProperties);

    Unit* Owner = nullptr;                        // set by the unit, never by a cell
    std::shared_ptr<ItemConfigArmor> ConfigLine;  // the armour row the defaults come from
    MyIntPtr Armor;
    MyIntPtr Shield;
    MyIntPtr DamageReduction;
    MyFloatPtr Multiplier;
    MyIntPtr FixedValueOfHealEnhance;
    MyFloatPtr PercentageOfHealEnhance;
    MyIntPtr Invincible;
    MyIntPtr FixedValueOfShieldEnhance;
    MyFloatPtr PercentageOfShieldEnhance;

    // [armor, shield, damage reduction, multiplier, then optionally fixed and share of heal
    //  enhancement, invincible, fixed and share of shield enhancement]; values left out at the end
    // stay unset. Not an array: none.
    static std::shared_ptr<UnitDefenceProperties> __Create(const JsonStruct& info);
    // Every value shared from the armour row of that id (the table's default row for an id it lacks).
    void SetDefault(Unit* owner, const std::string& armorID);
    // Copying and the field-by-field arithmetic live with the units code, which announces each change.
    void Copy(const UnitDefenceProperties& another);
    void Add(const UnitDefenceProperties& another);
    void Sub(const UnitDefenceProperties& another);
    void Mul(const UnitDefenceProperties& another);
    void Div(const UnitDefenceProperties& another);
};
