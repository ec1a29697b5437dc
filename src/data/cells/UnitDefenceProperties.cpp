/*
 * Fills a unit's defence values from one of two sources: a cell, or the armour row named by an id.
 * Cell records may hold null fields and have no owner or row, while the defaults also record both.
 * Code that reads these fields must therefore allow for null values.
 */
#include "data/cells/UnitDefenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/tables/UnitWeaponTables.h"
#include "data/CellReadContext.h"

void UnitDefenceProperties::Reflect(ClassBuilder<UnitDefenceProperties>& r) {
    REFLECT_FIELDS(r, Armor, Shield, DamageReduction, Multiplier, FixedValueOfHealEnhance,
                   PercentageOfHealEnhance, Invincible, FixedValueOfShieldEnhance, PercentageOfShieldEnhance);
    r.Create(&UnitDefenceProperties::__Create);
}
REGISTER_REFLECTED(UnitDefenceProperties);

std::shared_ptr<UnitDefenceProperties> UnitDefenceProperties::__Create(const JsonStruct& info) {
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto p = std::make_shared<UnitDefenceProperties>();
    std::size_t n = info.Count();
    // Past the four required values, what the cell leaves out at the end stays unset.
    auto integer = [&](std::size_t i) { return i < n ? MyInt::__Create(info[i]) : nullptr; };
    // Null marks a value the cell did not give, which is different from a given 0. A cell of six
    // elements fills both heal enhancements (indexes 4 and 5) and leaves invincible and both
    // shield enhancements null.
    auto number = [&](std::size_t i) { return i < n ? MyFloat::__Create(info[i]) : nullptr; };
    p->Armor = MyInt::__Create(info[0]);
    p->Shield = MyInt::__Create(info[1]);
    p->DamageReduction = MyInt::__Create(info[2]);
    p->Multiplier = MyFloat::__Create(info[3]);
    p->FixedValueOfHealEnhance = integer(4);
    p->PercentageOfHealEnhance = number(5);
    p->Invincible = integer(6);
    p->FixedValueOfShieldEnhance = integer(7);
    p->PercentageOfShieldEnhance = number(8);
    return p;
}

// The fields point to the row's own value objects, so a later change must replace the pointer;
// writing through it would alter the row for every unit that uses it.
void UnitDefenceProperties::SetDefault(Unit* owner, const std::string& armorID) {
    Owner = owner;
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigArmor>()->GetItem(armorID);
    // Without a row the owner is already set and ConfigLine is null, while the other values stay
    // as they were before the call.
    if (!ConfigLine) return;
    Armor = ConfigLine->Armor;
    Shield = ConfigLine->Shield;
    DamageReduction = ConfigLine->DamageReduction;
    Multiplier = ConfigLine->Multiplier;
    FixedValueOfHealEnhance = ConfigLine->FixedValueOfHealEnhance;
    PercentageOfHealEnhance = ConfigLine->PercentageOfHealEnhance;
    Invincible = ConfigLine->Invincible;
    FixedValueOfShieldEnhance = ConfigLine->FixedValueOfShieldEnhance;
    PercentageOfShieldEnhance = ConfigLine->PercentageOfShieldEnhance;
}
