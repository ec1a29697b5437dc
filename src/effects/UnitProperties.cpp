/*
 * Builds the actions that change a unit's properties, weapons, ranges, combat records, growth and
 * materials, grouped into `Properties`, `WeaponsAndGrowth` and `Materials`. A small factory binds
 * one row field to its change. Most go through `OnLiving`, which does the checks and calls back at
 * once; experience and promotion take `done` themselves, because the unit gets to decide when they
 * are over. Bad ids, materials and colours are reported against their field, and the bad value is
 * not applied.
 */
#include "effects/OnUnitActions.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringFloatPair.h"
#include "data/TernaryBool.h"
#include "data/cells/EnhanceUnitDefenceProperties.h"
#include "data/cells/EnhanceUnitOffenceProperties.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "platform/engine/Material.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "units/BattleEXPContainer.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitMaterialController.h"

namespace OnUnit {

namespace {
using EffectActions::Action;
using EffectActions::ActionContext;
using EffectActions::EfficiencyOf;
using EffectActions::LogBadField;
using Done = std::function<void()>;

// An action that runs `act` on the living target when the row's field is set, then calls back.
template <class Field, class Row, class Test, class Act>
Action OnLiving(Field Row::*field, Test isSet, Act act) {
    // `Row` is deduced from the member pointer. For a field that `ItemConfigEffect` inherits, the
    // language makes it the base class, so the row is cast to that type before the field is read.
    auto asks = [field, isSet](const ItemConfigEffect& row) { return isSet(static_cast<const Row&>(row).*field); };
    return Action(asks, [field, isSet, act](const ActionContext& c, Done done) {
        const Field& value = static_cast<const Row&>(*c.Row).*field;
        // Tested again here, so `act` may rely on a set value, for example by dereferencing a
        // pointer or an optional without a check.
        if (!isSet(value)) return done();
        // With no living target the change is dropped, but `done` still runs below.
        if (Unit* unit = EffectActions::LivingTargetOf(c)) act(c, *unit, value);
        done();
    });
}

// A list is set as soon as it has an entry; what the entries hold is not looked at.
bool IsListSet(const std::vector<MyStringPtr>& v) { return !v.empty(); }
bool IsFloatListSet(const std::vector<MyFloatPtr>& v) { return !v.empty(); }
// Tests the pointer and nothing behind it, so a record whose own fields are empty still counts as
// set.
template <class Ptr>
bool IsPresent(const Ptr& v) {
    return v != nullptr;
}
// Asks whether there is a value, not whether it is true: false is set too, and the actions behind
// this test handle both.
bool IsTernarySet(const std::shared_ptr<TernaryBool>& v) { return TernaryBool::ValueOf(v).has_value(); }

// ---- properties ----

Action PropertyCounts(std::vector<MyStringPtr> ItemConfigEffect::*field, bool isAdd) {
    return OnLiving(field, IsListSet, [isAdd](const ActionContext&, Unit& unit, const std::vector<MyStringPtr>& names) {
        // A name listed twice is counted twice, both when adding and when removing.
        for (const auto& name : names) unit.AddProperty(MyString::ToText(name), isAdd);
    });
}

// ---- weapons and ranges ----

Action ClearUnitWeapons() {
    // `IsHideWeapon` is a counter, so effects can overlap: two rows with true bring it from 0 to
    // 2, and one with false leaves it at 1, still hidden. It takes as many false as true to get
    // back to 0.
    return OnLiving(&ItemConfigEffect::ClearUnitWeapons, IsTernarySet,
                    [](const ActionContext&, Unit& unit, const std::shared_ptr<TernaryBool>& flag) {
                        // Below 0 counts as hidden too: only 0 shows the weapons.
                        unit.IsHideWeapon += *TernaryBool::ValueOf(flag) ? 1 : -1;
                        // The attack cells on show depend on the weapons, so they are drawn anew
                        // if the owner has this unit selected.
                        if (unit.Owner && unit.Owner->IsSelectUnit(&unit)) unit.HighlightAttackCells();
                    });
}

Action ChangeUnitWeapons() {
    // Sorts the ids into known and unknown before touching the unit. For ids A and B with B
    // missing, one message names "B" and the unit gets A alone.
    return OnLiving(&ItemConfigEffect::ChangeUnitWeapons, IsListSet,
                    [](const ActionContext& c, Unit& unit, const std::vector<MyStringPtr>& ids) {
                        auto table = ConfigManager::Instance().GetConfig<ConfigWeapon>();
                        std::vector<std::string> known;
                        std::string unknown;
                        for (const auto& id : ids) {
                            std::string text = MyString::ToText(id);
                            if (table->IsIDExist(text)) {
                                known.push_back(text);
                                continue;
                            }
                            // Builds one quoted list for a single message: the first id opens with
                            // a quote, later ones with a comma and a quote, as in "A", "B".
                            unknown += (unknown.empty() ? "\"" : ", \"") + text + "\"";
                        }
                        // A weapon of the default row in place of a missing one would fight with
                        // values no row meant; the missing ones are left out instead.
                        if (!unknown.empty()) LogBadField(c, "ChangeUnitWeapons", "no weapon row " + unknown);
                        // With no known id the unit keeps the weapons it has. The list is a local,
                        // so the pointer is good for the length of the call and no longer.
                        if (!known.empty()) unit.SetWeapons(&known);
                    });
}

Action ChangeUnitWeaponToOrigin() {
    // A null list is how `SetWeapons` is asked for the unit's original weapons, which is why
    // `ChangeUnitWeapons` does not call it when it has nothing to set.
    return OnLiving(&ItemConfigEffect::IsChangeUnitWeaponToOrigin, MyBool::IsTrue,
                    [](const ActionContext&, Unit& unit, const MyBoolPtr&) { unit.SetWeapons(nullptr); });
}

Action IncreaseWeaponAttackRange() {
    return OnLiving(&ItemConfigEffect::IncreaseWeaponAttackRange, IsFloatListSet,
                    [](const ActionContext&, Unit& unit, const std::vector<MyFloatPtr>& values) {
                        unit.IncreaseWeaponAttackRange(values);
                    });
}

Action ReduceWeaponAttackRange() {
    // Zero, negative and missing values count as unset, so the unit is asked for a reduction above
    // 0 or for none.
    return OnLiving(
        &ItemConfigEffect::ReduceWeaponAttackRange, [](const MyIntPtr& n) { return MyInt::ToIntOrZero(n) > 0; },
        [](const ActionContext&, Unit& unit, const MyIntPtr& n) { unit.ReduceWeaponAttackRange(MyInt::ToInt(n)); });
}

Action SetWeaponAttackRange() {
    return OnLiving(&ItemConfigEffect::SetWeaponAttackRange, IsFloatListSet,
                    [](const ActionContext&, Unit& unit, const std::vector<MyFloatPtr>& values) {
                        unit.SetWeaponAttackRange(values);
                    });
}

Action SetUnlimitedAttackRange() {
    // A plain flag and not a count: setting it twice is the same as once.
    return OnLiving(&ItemConfigEffect::IsSetUnitWeaponAttackRangeUnlimited, MyBool::IsTrue,
                    [](const ActionContext&, Unit& unit, const MyBoolPtr&) { unit.IsUnlimitedAttackRange = true; });
}

Action AttackRangeToOrigin() {
    return OnLiving(&ItemConfigEffect::IsChangeUnitWeaponAttackRangeToOrigin, MyBool::IsTrue,
                    [](const ActionContext&, Unit& unit, const MyBoolPtr&) { unit.RestoreAttackRange(); });
}

Action DisarmUnit() {
    return OnLiving(&ItemConfigEffect::IsDisarmUnit, IsTernarySet,
                    [](const ActionContext&, Unit& unit, const std::shared_ptr<TernaryBool>& flag) {
                        // Works by counts: true adds one and false takes one away, so a unit
                        // disarmed by two effects needs two releases.
                        unit.AddProperty(CommonValue::IsDisarmed, *TernaryBool::ValueOf(flag));
                    });
}

Action SetWeaponAttackRangeEfficiency() {
    // The text "Restore" drops the custom efficiency, and the number beside it is then not read.
    // Any other text puts the pair in place of the one before.
    return OnLiving(&ItemConfigEffect::SetWeaponAttackRangeEfficiency, IsPresent<std::shared_ptr<StringFloatPair>>,
                    [](const ActionContext&, Unit& unit, const std::shared_ptr<StringFloatPair>& pair) {
                        // The row's own pair: a later change of the row shows through.
                        unit.CustomWeaponAttackRangeEff = MyString::ToText(pair->Str) == "Restore" ? nullptr : pair;
                    });
}

// ---- offence and defence ----

Action EnhanceOffence() {
    return OnLiving(&ItemConfigEffect::EnhanceUnitOffenceProperties,
                    IsPresent<std::shared_ptr<EnhanceUnitOffenceProperties>>,
                    [](const ActionContext&, Unit& unit, const std::shared_ptr<EnhanceUnitOffenceProperties>& e) {
                        // The record is changed in place, so a unit without one is left alone.
                        if (unit.OffenceProperties) e->Calculate(*unit.OffenceProperties);
                    });
}

Action EnhanceDefence() {
    return OnLiving(&ItemConfigEffect::EnhanceUnitDefenceProperties,
                    IsPresent<std::shared_ptr<EnhanceUnitDefenceProperties>>,
                    [](const ActionContext&, Unit& unit, const std::shared_ptr<EnhanceUnitDefenceProperties>& e) {
                        // Same rule as for offence: no record, no change.
                        if (unit.DefenceProperties) e->Calculate(*unit.DefenceProperties);
                    });
}

// The unit's offence or defence record takes the living attacker's values.
template <class Record>
Action EqualToAttacker(MyBoolPtr ItemConfigEffect::*field, std::shared_ptr<Record> Unit::*record) {
    // One template serves both records through the member pointer. The values are copied into the
    // unit's own record, not the pointer, so the two units do not end up with one record between
    // them. Nothing happens if the attacker is gone or either side lacks the record.
    return OnLiving(field, MyBool::IsTrue, [record](const ActionContext& c, Unit& unit, const MyBoolPtr&) {
        Unit* attacker = EffectActions::LivingAttackerOf(c);
        if (attacker && attacker->*record && unit.*record) (unit.*record)->Copy(*(attacker->*record));
    });
}

Action ExchangeAttackAndHealth() {
    // Swaps total attack, which is base plus might, with health. With base 3, might 2 and health
    // 7, health becomes 5 and might becomes 7 - 3 = 4, for an attack of 7. The base stays as it
    // is, so might can turn negative when health is below it.
    return OnLiving(&ItemConfigEffect::ExchangeUnitAttackAndHealth, MyBool::IsTrue,
                    [](const ActionContext&, Unit& unit, const MyBoolPtr&) {
                        if (!unit.OffenceProperties || !unit.Health) return;
                        UnitOffenceProperties& offence = *unit.OffenceProperties;
                        const int base = MyInt::ToIntOrZero(offence.BaseAttack);
                        // At least 1, so a unit with no attack is not killed by the swap.
                        const int newHealth = std::max(1, base + MyInt::ToIntOrZero(offence.Might));
                        // A fresh value: Might may share its value object with another unit's.
                        offence.Might = MyInt::From(unit.Health->GetValue() - base);
                        unit.Health->SetValue(newHealth);
                        unit.RefreshUIProperty();
                    });
}

// ---- growth ----

Action AddBattleEXP() {
    return EffectActions::Reads(&ItemConfigEffect::AddBattleEXP, [](const ActionContext& c, Done done) {
        const MyStringPtr& text = c.Row->AddBattleEXP;
        if (!text || !text->IsValid()) return done();
        Unit* unit = EffectActions::LivingTargetOf(c);
        if (!unit) return done();
        // A unit without an experience container counts as having 0, and still receives the gain.
        const float now = unit->EXPContainer ? static_cast<float>(unit->EXPContainer->GetValue()) : 0.0f;
        // The change is scaled, not the total: a change of 10 at efficiency 0.5 adds 5.
        const int delta = ExtendFunc::ToInt(EfficiencyOf(c) * Util::GetDeltaNumber(text->Value(), now));
        unit->AddBattleEXP(delta, std::move(done));
    });
}

// One rank at a time: each promotion's rank effects end before the next starts.
void PromoteTimes(Unit::UnitHandle unit, int left, Done done) {
    // Also ends the chain with `done` when the unit has gone between two promotions, so the effect
    // goes on with the remaining ranks dropped. That is why the handle is passed along and not a
    // reference.
    if (left <= 0 || !unit || !unit->Target) return done();
    // Asks for one rank and calls itself from the callback: `left` = 3 gives three single
    // promotions, then the call with 0 runs `done`.
    unit->Target->PromoteMilitaryRank(1, [unit, left, done] { PromoteTimes(unit, left - 1, done); });
}

Action PromoteMilitaryRank() {
    return EffectActions::Reads(&ItemConfigEffect::PromoteMilitaryRank, [](const ActionContext& c, Done done) {
        const int value = MyInt::ToIntOrZero(c.Row->PromoteMilitaryRank);
        if (value <= 0 || !EffectActions::LivingTargetOf(c)) return done();
        // The number of ranks is scaled too: 2 at efficiency 1.5 gives 3. If scaling brings it
        // down to 0, `PromoteTimes` calls back at once.
        PromoteTimes(c.Target, ExtendFunc::ToInt(static_cast<float>(value) * EfficiencyOf(c)), std::move(done));
    });
}

// ---- looks ----

::UnitMaterialController* MaterialsOf(Unit& unit) { return unit.UnitMaterialController; }

Action ChangeUnitMaterial() {
    return OnLiving(&ItemConfigEffect::ChangeUnitMaterial, [](const MyStringPtr& s) { return s && s->IsValid(); },
                    [](const ActionContext& c, Unit& unit, const MyStringPtr& name) {
                        const MainScene* scene = MainScene::Instance();
                        // No scene and no such material both end up as null and are reported
                        // alike.
                        const platform::Material* material = scene ? scene->GetCustomMaterial(name->Value()) : nullptr;
                        if (!material) {
                            LogBadField(c, "ChangeUnitMaterial",
                                        fmt::format("no custom material \"{}\"; the unit keeps its look",
                                                    name->Value()));
                            return;
                        }
                        // The unit gets its own copy of the material, so a later change to that
                        // copy does not reach the scene's material or other units. A unit without
                        // a controller is skipped.
                        if (auto* controller = MaterialsOf(unit))
                            controller->ChangeMaterial(std::make_shared<platform::Material>(*material));
                    });
}

Action RestoreUnitMaterial() {
    return OnLiving(&ItemConfigEffect::RestoreUnitMaterial, MyBool::IsTrue, [](const ActionContext&, Unit& unit, const MyBoolPtr&) {
        // Undoes `ChangeUnitMaterial`; the main colour has its own restore action.
        if (auto* controller = MaterialsOf(unit)) controller->RestoreMaterial();
    });
}

Action ChangeUnitMaterialMainColor() {
    return OnLiving(&ItemConfigEffect::ChangeUnitMaterialMainColor, IsPresent<std::shared_ptr<StringFloatPair>>,
                    [](const ActionContext& c, Unit& unit, const std::shared_ptr<StringFloatPair>& pair) {
                        const std::string text = MyString::ToText(pair->Str);
                        // Declared outside the `try` because it is used after it; the colour text
                        // is converted before the unit is touched, so a bad one leaves the look as
                        // it was.
                        platform::Color color;
                        try {
                            color = Util::MyChangeType<platform::Color>(std::any(text));
                        } catch (const DataError& error) {
                            // Catches `DataError` alone, the sign of unreadable text; other
                            // exceptions pass through.
                            LogBadField(c, "ChangeUnitMaterialMainColor", error.what());
                            return;
                        }
                        if (auto* controller = MaterialsOf(unit))
                            controller->ChangeMainColor(color, MyFloat::ToFloat(pair->Float));
                    });
}

Action RestoreUnitMaterialMainColor() {
    return OnLiving(&ItemConfigEffect::RestoreUnitMaterialMainColor, MyBool::IsTrue,
                    [](const ActionContext&, Unit& unit, const MyBoolPtr&) {
                        // The controller is what knows the earlier colour, so the row needs to
                        // supply no more than a true flag.
                        if (auto* controller = MaterialsOf(unit)) controller->RestoreMainColor();
                    });
}
}  // namespace

// Both entries come from one factory and differ in the field they read and in the sign of the
// count.
Actions Properties() {
    return {
        PropertyCounts(&ItemConfigEffect::AddUnitProperties, true),
        PropertyCounts(&ItemConfigEffect::RemoveUnitProperties, false),
    };
}

Actions WeaponsAndGrowth() {
    return {
        ClearUnitWeapons(),
        ChangeUnitWeapons(),
        ChangeUnitWeaponToOrigin(),
        IncreaseWeaponAttackRange(),
        ReduceWeaponAttackRange(),
        SetWeaponAttackRange(),
        SetUnlimitedAttackRange(),
        AttackRangeToOrigin(),
        DisarmUnit(),
        SetWeaponAttackRangeEfficiency(),
        EnhanceOffence(),
        EnhanceDefence(),
        EqualToAttacker(&ItemConfigEffect::SetUnitOffencePropertiesEqualToAttacker, &Unit::OffenceProperties),
        EqualToAttacker(&ItemConfigEffect::SetUnitDefencePropertiesEqualToAttacker, &Unit::DefenceProperties),
        ExchangeAttackAndHealth(),
        AddBattleEXP(),
        PromoteMilitaryRank(),
    };
}

Actions Materials() {
    return {
        ChangeUnitMaterial(),
        RestoreUnitMaterial(),
        ChangeUnitMaterialMainColor(),
        RestoreUnitMaterialMainColor(),
    };
}

}  // namespace OnUnit
