// Copying, arithmetic and the unit attack formula of the damage records, and the enhance records that
// apply them. The unit records announce every change, after the unit's property bar has refreshed.
#include <string>

#include "battle/Player.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "data/StringIntPair.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/EnhanceCardOffenceProperties.h"
#include "data/cells/EnhancePlayerOffenceProperties.h"
#include "data/cells/EnhanceUnitDefenceProperties.h"
#include "data/cells/EnhanceUnitOffenceProperties.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Random.h"
#include "units/ChainDamageCalculator.h"
#include "units/Unit.h"
#include "units/Weapon.h"

namespace {
enum class Op { Add, Sub, Mul, Div };

// One switch serves all field types, so the arithmetic methods of the four records differ only in
// the Op they pass. The return after the switch is reached only by a value outside the enum.
template <class P>
P Combine(const P& a, const P& b, Op op) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Sub: return a - b;
        case Op::Mul: return a * b;
        case Op::Div: return a / b;
    }
    return a;
}

// Calls f(targetField, otherField) for every numeric field, in field order.
template <class F>
void EachValue(UnitOffenceProperties& t, const UnitOffenceProperties& o, F f) {
    // Copy and all four operations reach the numeric fields through this list alone, so a field
    // added to the record but not here is neither copied nor combined.
    f(t.BaseAttack, o.BaseAttack);
    f(t.Might, o.Might);
    f(t.ExtraAttack, o.ExtraAttack);
    f(t.Multiplier, o.Multiplier);
    f(t.CriticalChance, o.CriticalChance);
    f(t.CriticalDamageMultiplier, o.CriticalDamageMultiplier);
    f(t.ExtraDamageInDistanceMultiplier, o.ExtraDamageInDistanceMultiplier);
    f(t.FixedValueOfLifeDrain, o.FixedValueOfLifeDrain);
    f(t.PercentageOfLifeDrain, o.PercentageOfLifeDrain);
}

// The defence record's list, chosen by overload on the record type. It needs the same upkeep when
// a field is added.
template <class F>
void EachValue(UnitDefenceProperties& t, const UnitDefenceProperties& o, F f) {
    f(t.Armor, o.Armor);
    f(t.Shield, o.Shield);
    f(t.DamageReduction, o.DamageReduction);
    f(t.Multiplier, o.Multiplier);
    f(t.FixedValueOfHealEnhance, o.FixedValueOfHealEnhance);
    f(t.PercentageOfHealEnhance, o.PercentageOfHealEnhance);
    f(t.Invincible, o.Invincible);
    f(t.FixedValueOfShieldEnhance, o.FixedValueOfShieldEnhance);
    f(t.PercentageOfShieldEnhance, o.PercentageOfShieldEnhance);
}

// The side and card records share their six values.
template <class R, class F>
void EachBonus(R& t, const R& o, F f) {
    // Matches the fields by name, so the two record types need no common base, but a field renamed
    // in one of them must be renamed in the other.
    f(t.ExtraDamage, o.ExtraDamage);
    f(t.DamageMultiplier, o.DamageMultiplier);
    f(t.CriticalChance, o.CriticalChance);
    f(t.CriticalDamageMultiplier, o.CriticalDamageMultiplier);
    f(t.MultiCastCount, o.MultiCastCount);
    f(t.MultiCastChance, o.MultiCastChance);
}

// The distance list: a matching key changes in place; a new key is appended by Add (negated by
// Sub), while Mul and Div leave it out.
void CombineDistances(UnitOffenceProperties& t, const UnitOffenceProperties& o, Op op) {
    // With 5 at key "3" here and 2 at "3" plus 1 at "4" in the other, Add gives 7 and 1, Sub gives
    // 3 and -1, and Mul gives 10 with no entry for "4".
    for (const auto& other : o.ExtraDamageInDistance) {
        if (!other) continue;
        std::string key = MyString::ToText(other->Str);
        bool found = false;
        for (auto& mine : t.ExtraDamageInDistance) {
            if (!mine || MyString::ToText(mine->Str) != key) continue;
            mine->Int = Combine(mine->Int, other->Int, op);
            found = true;
            // Only the first entry with this key changes; a later duplicate in the target keeps
            // its value.
            break;
        }
        if (found || op == Op::Mul || op == Op::Div) continue;
        // A pair of its own, because later operations change pairs in place and would otherwise
        // reach into the other record.
        auto added = std::make_shared<StringIntPair>();
        added->Str = other->Str;
        added->Int = op == Op::Add ? other->Int : -other->Int;
        t.ExtraDamageInDistance.push_back(std::move(added));
    }
}

// The event carries a pointer to the live record, so listeners read the values after the change. A
// record without an owner is still announced, with a null owner.
void Announce(UnitOffenceProperties& record) {
    if (record.Owner) record.Owner->RefreshUIProperty();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_UnitOffencePropertyChanged,
                                             record.Owner, &record);
}

void Announce(UnitDefenceProperties& record) {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_UnitDefencePropertyChanged,
                                             record.Owner, &record);
}

// The announcement comes once, after the fields and the distance list, so no listener sees a
// half-combined record.
void Arith(UnitOffenceProperties& t, const UnitOffenceProperties& o, Op op) {
    EachValue(t, o, [op](auto& a, const auto& b) { a = Combine(a, b, op); });
    CombineDistances(t, o, op);
    Announce(t);
}

void Arith(UnitDefenceProperties& t, const UnitDefenceProperties& o, Op op) {
    EachValue(t, o, [op](auto& a, const auto& b) { a = Combine(a, b, op); });
    Announce(t);
}

// Side and card records change without an event; code that shows or caches their values has to
// read them again itself.
template <class R>
void ArithBonus(R& t, const R& o, Op op) {
    EachBonus(t, o, [op](auto& a, const auto& b) { a = Combine(a, b, op); });
}

// Overwrites all six values in either case. Without a row they come from a freshly built record,
// so nothing remains from an earlier owner or from earlier arithmetic.
template <class R>
void ShareBonus(R& t, const R* row) {
    if (row) {
        EachBonus(t, *row, [](auto& a, const auto& b) { a = b; });
        return;
    }
    R none;
    EachBonus(t, none, [](auto& a, const auto& b) { a = b; });
}

// Goes through the target's own methods, so enhancing a unit record also announces the change. A
// missing property or an operator other than the four signs leaves the target as it was, with no
// event.
template <class Target, class Enhance>
void ApplyEnhance(const Enhance& enhance, Target& target) {
    if (!enhance.Property) return;
    std::string op = MyString::ToText(enhance.Operator);
    if (op == "+") target.Add(*enhance.Property);
    else if (op == "-") target.Sub(*enhance.Property);
    else if (op == "*") target.Mul(*enhance.Property);
    else if (op == "/") target.Div(*enhance.Property);
}
}  // namespace

// ---- unit offence ----
void UnitOffenceProperties::Copy(const UnitOffenceProperties& another) {
    // Defaults come first, as the values copied below must have the last word. The owner passed on
    // is this record's own; the other record's owner is not read.
    SetDefault(Owner, ValueOr(BaseAttack));
    EachValue(*this, another, [](auto& a, const auto& b) { a = b; });
    // Cleared before the other list is read, so the source must be a different record. The pairs
    // are then duplicated, not shared, and empty ones are dropped.
    ExtraDamageInDistance.clear();
    for (const auto& pair : another.ExtraDamageInDistance) {
        if (!pair) continue;
        auto copy = std::make_shared<StringIntPair>();
        copy->Str = pair->Str;
        copy->Int = pair->Int;
        ExtraDamageInDistance.push_back(std::move(copy));
    }
    Announce(*this);
}
void UnitOffenceProperties::Add(const UnitOffenceProperties& another) { Arith(*this, another, Op::Add); }
void UnitOffenceProperties::Sub(const UnitOffenceProperties& another) { Arith(*this, another, Op::Sub); }
void UnitOffenceProperties::Mul(const UnitOffenceProperties& another) { Arith(*this, another, Op::Mul); }
void UnitOffenceProperties::Div(const UnitOffenceProperties& another) { Arith(*this, another, Op::Div); }

// Sums the flat parts, scales the sum, then lets the weapon's calculator have its say. With dmg
// 10, base 5, might 2, extra 3 and a distance bonus of 4 at multiplier 0.5, the sum is 22. At
// Multiplier 1 and efficiency 1 that is the result; a critical hit with damage multiplier 0.5 has
// factor 1.5 and gives 33.
int UnitOffenceProperties::Calculate(int dmg, std::optional<bool> isIgnoreCrit, bool& isCrit, bool isIgnoreDist,
                                     int dist, float efficiency, bool isIgnoreWeaponDamageCalculator) const {
    // Written on every path, so the caller need not set it beforehand.
    isCrit = false;
    float factor = 1;
    float chance = ValueOr(CriticalChance);
    // Three cases: true rules out a critical hit, false allows the draw at any chance, and no
    // value allows it only when the chance is at least 1.
    bool roll = isIgnoreCrit.has_value() ? !*isIgnoreCrit : chance >= 1;
    if (roll && IsCriticalDraw(platform::Random::Range(0, 100), chance)) {
        isCrit = true;
        factor = ValueOr(CriticalDamageMultiplier) + 1;
    }
    int bonus = 0;
    if (!isIgnoreDist) {
        std::string distance = std::to_string(dist);
        for (const auto& entry : ExtraDamageInDistance) {
            if (!entry) continue;
            std::string key = MyString::ToText(entry->Str);
            // A "-" entry counts at every distance and adds to an exact match. With 2 at "-" and 5
            // at "3", distance 3 gives 7 and distance 4 gives 2. Unlike in the arithmetic,
            // duplicate keys all count here.
            if (key == "-") bonus += ValueOr(entry->Int);
            if (key == distance) bonus += ValueOr(entry->Int);
        }
    }
    // Added up as floats: the parts come from data and buffs, and their int sum could overflow.
    float v = static_cast<float>(dmg) + static_cast<float>(ValueOr(BaseAttack)) + static_cast<float>(ValueOr(Might)) +
              static_cast<float>(ValueOr(ExtraAttack)) +
              static_cast<float>(bonus) * ValueOr(ExtraDamageInDistanceMultiplier);
    // The factors scale the whole sum, distance bonus included, and not just the dmg passed in.
    v = v * ValueOr(Multiplier) * factor * efficiency;
    int result = ExtendFunc::ToInt(v);
    // Zero and negative results are raised to 1, so up to this point a hit deals at least 1.
    if (result < 2) result = 1;
    // With the flag set the calculator is not called at all, so a caller can ask for the plain
    // figure without triggering it.
    if (isIgnoreWeaponDamageCalculator || !Owner) return result;
    Weapon* weapon = Owner->GetFirstWeapon();
    if (!weapon || !weapon->DamageCalculator) return result;
    int chained = weapon->DamageCalculator->TriggerDamageOnce(result);
    // The calculator's answer replaces the result and is not raised to 1 again: it may be 0, and a
    // negative answer becomes 0.
    return chained < 0 ? 0 : chained;
}

// ---- unit defence ----
void UnitDefenceProperties::Copy(const UnitDefenceProperties& another) {
    // As with the offence record, the defaults have to be set before the copied values, or they
    // would overwrite them.
    SetDefault(Owner, ConfigLine ? ConfigLine->ID : std::string());
    EachValue(*this, another, [](auto& a, const auto& b) { a = b; });
    Announce(*this);
}
void UnitDefenceProperties::Add(const UnitDefenceProperties& another) { Arith(*this, another, Op::Add); }
void UnitDefenceProperties::Sub(const UnitDefenceProperties& another) { Arith(*this, another, Op::Sub); }
void UnitDefenceProperties::Mul(const UnitDefenceProperties& another) { Arith(*this, another, Op::Mul); }
void UnitDefenceProperties::Div(const UnitDefenceProperties& another) { Arith(*this, another, Op::Div); }

// ---- side and card bonuses ----
void PlayerOffenceProperties::SetDefault(Player* owner) {
    Owner = owner;
    // A null owner, or one without a config row or offence record, is allowed and resets the six
    // values to those of a new record.
    ShareBonus(*this, owner && owner->ConfigLine ? owner->ConfigLine->OffenceProperties.get() : nullptr);
}
void PlayerOffenceProperties::Add(const PlayerOffenceProperties& another) { ArithBonus(*this, another, Op::Add); }
void PlayerOffenceProperties::Sub(const PlayerOffenceProperties& another) { ArithBonus(*this, another, Op::Sub); }
void PlayerOffenceProperties::Mul(const PlayerOffenceProperties& another) { ArithBonus(*this, another, Op::Mul); }
void PlayerOffenceProperties::Div(const PlayerOffenceProperties& another) { ArithBonus(*this, another, Op::Div); }

void CardOffenceProperties::SetDefault(Card* owner) {
    Owner = owner;
    // Calling this again discards everything added to the card's record since, because the row's
    // values are assigned, not added.
    ShareBonus(*this, owner && owner->ConfigLine ? owner->ConfigLine->OffenceProperties.get() : nullptr);
}
void CardOffenceProperties::Add(const CardOffenceProperties& another) { ArithBonus(*this, another, Op::Add); }
void CardOffenceProperties::Sub(const CardOffenceProperties& another) { ArithBonus(*this, another, Op::Sub); }
void CardOffenceProperties::Mul(const CardOffenceProperties& another) { ArithBonus(*this, another, Op::Mul); }
void CardOffenceProperties::Div(const CardOffenceProperties& another) { ArithBonus(*this, another, Op::Div); }

// ---- enhance records ----
void EnhanceUnitOffenceProperties::Calculate(UnitOffenceProperties& target) const { ApplyEnhance(*this, target); }
void EnhanceUnitDefenceProperties::Calculate(UnitDefenceProperties& target) const { ApplyEnhance(*this, target); }
void EnhancePlayerOffenceProperties::Calculate(PlayerOffenceProperties& target) const {
    ApplyEnhance(*this, target);
}
// The card record's enhance is the foundation's (data/cells/EnhanceCardOffenceProperties.cpp): a
// card's attachments apply it there.
