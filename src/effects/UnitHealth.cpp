/*
 * Applies the health side of an effect row to the target unit: popped numbers, maximum health,
 * heal, shield, damage, kill, removal and reclaim. Each action asks LivingTargetOf first, so a
 * unit that is already dead is left alone and `done` still runs. Heal and Shield share AmountOf,
 * which turns a text and a base into an amount, while Damage builds a Warhead and, after the hit,
 * may start the row's kill effect. `done` is either handed on or called on the spot, never both.
 */
#include <optional>
#include <string>

#include "battlefield/CellManager.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/OnUnitActions.h"
#include "platform/engine/Routine.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "units/ChainDamageCalculator.h"
#include "units/Durable.h"
#include "units/Warhead.h"
#include "units/Weapon.h"

namespace OnUnit {

namespace {
using EffectActions::ActionContext;
using EffectActions::EfficiencyOf;
using Done = std::function<void()>;



float OriginalEfficiencyOf(const ActionContext& c) { return c.Exe ? c.Exe->OriginalEfficiency : 1.0f; }

// The fields that turn a heal or shield text into an amount.
struct AmountFields {
    // A reference into the row, so the struct must not outlive the call that built it. The flags
    // are filled by position: swapping two of them at a call site still compiles.
    const MyStringPtr& Text;
    bool WithMax, WithLost, WithAttackerStrength, IsAddEfficiency;
};

// The heal or shield value: the text's delta on its base, then the attacker's strength or the
// efficiency. `otherBase` is the base when neither max nor lost health is asked for.
int AmountOf(const ActionContext& c, const Unit& unit, const AmountFields& f, int otherBase) {
    const Durable& health = *unit.Health;
    // Maximum health wins when both flags are set. With neither set, Heal supplies current health
    // as the base and Shield the current shield value.
    int base = f.WithMax ? health.MaxValue() : f.WithLost ? health.MaxSubVal() : otherBase;
    float amount = Util::GetDeltaNumber(MyString::ToText(f.Text), static_cast<float>(base));
    float efficiency = EfficiencyOf(c);
    float original = OriginalEfficiencyOf(c);
    Unit* attacker = EffectActions::AttackerOf(c);
    // A dead attacker, or one without offence properties, drops to the plain formula at the end.
    if (f.WithAttackerStrength && attacker && !attacker->IsDead() && attacker->OffenceProperties) {
        int dmg = ExtendFunc::ToInt(amount) + (f.IsAddEfficiency ? ExtendFunc::ToInt(efficiency) : 0);
        bool hasCells = attacker->Cell && unit.Cell;
        int dist = hasCells ? CellManager::GetDirectDistance(attacker->Cell, unit.Cell) : -1;
        bool isCrit = false;
        return attacker->OffenceProperties->Calculate(dmg, false, isCrit, !hasCells, dist,
                                                      f.IsAddEfficiency ? original : efficiency, false);
    }
    // With amount 10, efficiency 2 and original efficiency 0.5, adding gives (2 + 10) * 0.5 = 6
    // and multiplying gives 2 * 10 = 20. The strength branch above mirrors this: Calculate gets 12
    // with 0.5, or 10 with 2.
    return f.IsAddEfficiency ? ExtendFunc::ToInt((efficiency + amount) * original)
                             : ExtendFunc::ToInt(efficiency * amount);
}

// Calls `done` once the started sub-step has ended.
platform::Routine Co_AfterSubStep(platform::RoutineHandle step, Done done) {
    platform::WaitUntil ended{[step] { return !step.IsRunning(); }};
    co_await ended;
    done();
}

// The kill effect of the row at the unit's last cell, when the damage left the unit gone or dead.
void RunKillEffect(const ActionContext& c, HexCell* lastCell, Done done) {
    const std::string id = MyString::ToText(c.Row->ExecuteEffectIfKillWithDamage);
    // This runs after the hit, so the target is tested afresh; a survivor, an empty id or a
    // missing execution or binder goes straight to `done`.
    if (id.empty() || !Effect::IsUnitDead(c.Target) || !c.Self || !c.Exe || !c.Exe->Binder) return done();
    auto row = ConfigManager::Instance().GetConfig<ConfigEffect>()->GetItem(id);
    Effect::StepHandle step =
        row ? c.Self->Co_UnitReallyAliveSubOnce(c.Exe, c.Caster, c.Target, lastCell, row, true) : std::nullopt;
    // A step that was not started or has already ended is not waited for; otherwise `done` moves
    // into the coroutine and is called from there.
    if (!step || !step->IsRunning()) return done();
    c.Exe->Binder->StartCoroutine(Co_AfterSubStep(*step, std::move(done)));
}

void HideNumbers(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    auto flag = c.Row->IsDoNotPopNumberWhenUnitDamagedOrHealed;
    // TBool may hold no value, which leaves the unit's setting as it was; an explicit false clears
    // the hiding again.
    if (unit && flag && flag->TBool()) unit->IsHideDamageNumber = *flag->TBool();
    done();
}

void AddMaxHP(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    const std::string text = MyString::ToText(c.Row->AddMaxHP);
    if (!unit || text.empty()) return done();
    // Not scaled: the maximum follows the text alone.
    unit->AddMaxHP(Util::GetDeltaNumber(text, unit->Health->MaxValue()), std::move(done));
}

void Heal(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    const ItemConfigEffect& row = *c.Row;
    if (!unit || MyString::ToText(row.Heal).empty()) return done();
    AmountFields f{row.Heal, MyBool::IsTrue(row.IsHealWithMaxHP), MyBool::IsTrue(row.IsHealWithLostHP),
                   MyBool::IsTrue(row.IsHealWithAttackerUnitStrength),
                   MyBool::IsTrue(row.IsAddEffeciencyToHealInsteadMultipleByEffeciency)};
    unit->Heal(AmountOf(c, *unit, f, unit->Health->GetValue()), std::move(done), true,
               MyBool::IsTrue(row.IsSilentHeal));
}

void Shield(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    const ItemConfigEffect& row = *c.Row;
    if (!unit || MyString::ToText(row.Shield).empty()) return done();
    AmountFields f{row.Shield, MyBool::IsTrue(row.IsShieldWithMaxHP), MyBool::IsTrue(row.IsShieldWithLostHP),
                   MyBool::IsTrue(row.IsShieldWithAttackerUnitStrength),
                   MyBool::IsTrue(row.IsAddEffeciencyToShieldInsteadMultipleByEffeciency)};
    // A unit without a shield object counts as having 0, which is then the base for the text.
    int current = unit->Shield ? unit->Shield->GetValue() : 0;
    unit->Shielding(AmountOf(c, *unit, f, current), std::move(done), true, MyBool::IsTrue(row.IsSilentShield));
}

void Damage(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    const ItemConfigEffect& row = *c.Row;
    if (!unit || !row.Damage || !c.Exe) return done();
    const std::string id = MyString::ToText(row.Damage->WarheadID);
    if (!ConfigManager::Instance().GetConfig<ConfigWarhead>()->IsIDExist(id)) {
        EffectActions::LogBadField(c, "Damage", fmt::format("unknown warhead id \"{}\"", id));
        return done();
    }
    const Durable& health = *unit->Health;
    int base = MyBool::IsTrue(row.IsDamageWithMaxHP)    ? health.MaxValue()
               : MyBool::IsTrue(row.IsDamageWithLostHP) ? health.MaxSubVal()
                                                        : health.GetValue();
    float amount = Util::GetDeltaNumber(MyString::ToText(row.Damage->Damage), static_cast<float>(base));
    const float efficiency = EfficiencyOf(c);
    const float original = OriginalEfficiencyOf(c);
    const bool isAdd = MyBool::IsTrue(row.IsAddEffeciencyToDamageInsteadMultipleByEffeciency);
    auto warheadOf = [&](float dmg) {
        // For damage 10, efficiency 2 and original efficiency 0.5: when added, the warhead gets 12
        // with factor 0.5; when multiplied, it gets 10 with factor 2.
        return isAdd ? Warhead::Get(id, efficiency + dmg, original) : Warhead::Get(id, ExtendFunc::ToInt(dmg), efficiency);
    };
    const bool isSilent = MyBool::IsTrue(row.IsSilentDamage);
    const bool isForce = MyBool::IsTrue(row.IsForceDamageEnhancedByCardAndPlayerOffenceProperty);
    Unit* attacker = EffectActions::AttackerOf(c);
    // Noted before the hit because a killed unit may no longer have a cell; the context's cell
    // fills in if the unit had none.
    HexCell* lastCell = unit->Cell ? unit->Cell : c.Cell;
    // mutable lets the callback move `done` on. Just one of its two uses below runs, as the zero
    // case returns.
    auto afterHit = [c, lastCell, done = std::move(done)]() mutable { RunKillEffect(c, lastCell, std::move(done)); };

    // When the attacker's strength is left out, a launcher's chain calculator may replace the
    // amount for this hop. The same flag goes negated into DoDamage, so both places agree on
    // whether the attacker counts.
    bool withAttacker = c.Exe->Attacker && !MyBool::IsTrue(row.IsDamageIgnoringAttackerUnitStrength);
    if (!withAttacker && c.Exe->Launcher && c.Exe->Launcher->DamageCalculator) {
        amount = static_cast<float>(c.Exe->Launcher->DamageCalculator->TriggerDamageOnce(ExtendFunc::ToInt(amount)));
        // A chain hop whose damage came to 0 does nothing.
        if (amount == 0) return afterHit();
    }
    warheadOf(amount)->DoDamage(c.Caster, attacker, c.Exe->SourceCard, unit->Owner, unit, !withAttacker,
                                std::move(afterHit), isSilent, isForce);
}

void KillUnit(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    if (!unit || !MyBool::IsTrue(c.Row->KillUnit)) return done();
    unit->Kill(EffectActions::AttackerOf(c), c.Caster, std::move(done));
}

void RemoveUnit(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    // Remove takes no callback, unlike Kill and Reclaim, so `done` is called here right after it.
    if (unit && MyBool::IsTrue(c.Row->RemoveUnit)) unit->Remove(true, EffectActions::AttackerOf(c), c.Caster);
    done();
}

void ReclaimUnit(const ActionContext& c, Done done) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    if (!unit || !MyBool::IsTrue(c.Row->ReclaimUnit)) return done();
    unit->Reclaim(EffectActions::AttackerOf(c), c.Caster, std::move(done));
}
}  // namespace

Actions HealthAndDamage() {
    using EffectActions::Reads;
    using Row = ItemConfigEffect;
    // The number setting stands ahead of the entries that change health, and the maximum ahead of
    // the heal that may use it as its base.
    return {Reads(&Row::IsDoNotPopNumberWhenUnitDamagedOrHealed, HideNumbers),
            Reads(&Row::AddMaxHP, AddMaxHP),
            Reads(&Row::Heal, Heal),
            Reads(&Row::Shield, Shield),
            Reads(&Row::Damage, Damage),
            Reads(&Row::KillUnit, KillUnit),
            Reads(&Row::RemoveUnit, RemoveUnit),
            Reads(&Row::ReclaimUnit, ReclaimUnit)};
}

}  // namespace OnUnit
