#pragma once
// A unit's attack statistics. Here: the fields, their reading from a cell (the value half of an
// enhancement) and the defaults; copying, arithmetic and the attack formula live with the units code
// (units/OffenceDefenceRecords.cpp), since they reach the owner's weapon and bars.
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
    // Shares another's value objects (the distance list as new pairs over the same keys and values).
    void Copy(const UnitOffenceProperties& another);
    // Field by field under the config-value rules: a "*" or "/" record needs 1s where it keeps a field.
    void Add(const UnitOffenceProperties& another);
    void Sub(const UnitOffenceProperties& another);
    void Mul(const UnitOffenceProperties& another);
    void Div(const UnitOffenceProperties& another);
    // The unit step of the damage formula: dmg plus the attack values, the distance bonus, the
    // multiplier, a critical strike and the efficiency; at least 1, then the chain damage of the
    // owner's first weapon unless ignored (0 at the least). isIgnoreCrit none rolls only for a sure
    // critical strike.
    int Calculate(int dmg, std::optional<bool> isIgnoreCrit, bool& isCrit, bool isIgnoreDist, int dist,
                  float efficiency, bool isIgnoreWeaponDamageCalculator) const;
    // Whether a draw of 0 to 99 is a critical strike at that chance.
    static bool IsCriticalDraw(int draw, float chance) { return static_cast<float>(draw) < chance * 100; }
};
