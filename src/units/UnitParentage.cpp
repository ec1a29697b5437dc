// Father and child links between units, held on both ends, and what spreads along them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "units/Unit.h"

namespace {
using Step = std::function<void()>;
using Handles = std::vector<Unit::UnitHandle>;

void Run(const Step& call) {
    if (call) call();
}

// Gives none for an empty handle, for one whose unit is gone and for a unit that is dead, so a
// handle kept across a callback can be asked again just before use.
Unit* Alive(const Unit::UnitHandle& handle) {
    return handle && handle->Target && !handle->Target->IsDead() ? handle->Target : nullptr;
}

// Drops the first entry of the list that points at the unit.
void EraseFirst(Handles& list, const Unit* unit) {
    // Links are not checked for duplicates when added, so a pair may be linked twice; one call
    // here takes away one of those entries.
    auto it = std::find_if(list.begin(), list.end(), [unit](const auto& h) { return h && h->Target == unit; });
    if (it != list.end()) list.erase(it);
}

// Starts `op` on every unit of the copy without waiting; `call` runs once all have completed. An
// entry whose unit is gone counts as completed at once.
void FanOut(const Handles& copy, Step call, const std::function<void(Unit*, Step)>& op) {
    // With no entries nothing would ever count down to zero, and `call` would be lost.
    if (copy.empty()) return Run(call);
    // The counter holds the full size before the first `op` starts, so one that completes at once
    // cannot end the count early. With three entries, one of them dead, it goes 3, 2, 1, 0 and
    // `call` runs at the last step, in whatever order they finish. Each `op` must run its step
    // exactly once.
    auto left = std::make_shared<std::size_t>(copy.size());
    auto counted = [left, call] {
        if (--*left == 0) Run(call);
    };
    for (const auto& handle : copy) {
        Unit* unit = Alive(handle);
        if (!unit) {
            counted();
            continue;
        }
        op(unit, counted);
    }
}

// The damage each linked unit takes; the attacker is asked again for each, as it may die meanwhile.
std::function<void(Unit*, Step)> ShareDamage(int dmg, bool isCrit, Unit* attacker, Player* caster, bool isSilent,
                                             bool isIgnoreInvincible, const std::string& warheadID,
                                             bool isIgnoreShield, bool isGeneralDamage) {
    // Kept as a handle because the returned function may outlive the attacker. Each linked unit
    // takes the whole of `dmg`; it is not divided among them.
    Unit::UnitHandle by = attacker ? attacker->Pointer : nullptr;
    return [=](Unit* u, Step done) {
        u->Damage(dmg, isCrit, Alive(by), caster, true, done, isSilent, isIgnoreInvincible, warheadID, isIgnoreShield,
                  isGeneralDamage);
    };
}
}  // namespace

// Writes both ends, as AddChild does from the other side, so the two lists mirror each other. A
// null or dead father is refused.
void Unit::AddFather(Unit* father) {
    if (!father || father->IsDead()) return;
    father->ChildUnitList.push_back(Pointer);
    FatherUnitList.push_back(father->Pointer);
}

void Unit::AddChild(Unit* child) {
    if (!child || child->IsDead()) return;
    child->FatherUnitList.push_back(Pointer);
    ChildUnitList.push_back(child->Pointer);
}

// Does nothing for a dead father; RemoveAllFathers has no such test and unlinks it as long as its
// handle has a target.
void Unit::RemoveFather(Unit* father) {
    if (!father || father->IsDead()) return;
    EraseFirst(father->ChildUnitList, this);
    EraseFirst(FatherUnitList, father);
}

void Unit::RemoveChild(Unit* child) {
    if (!child || child->IsDead()) return;
    EraseFirst(child->FatherUnitList, this);
    EraseFirst(ChildUnitList, child);
}

void Unit::RemoveAllFathers() {
    // Each entry here takes one entry from the other end, so a pair linked twice is fully unlinked
    // too.
    for (const auto& handle : FatherUnitList)
        if (handle && handle->Target) EraseFirst(handle->Target->ChildUnitList, this);
    FatherUnitList.clear();
}

void Unit::RemoveAllChildren() {
    for (const auto& handle : ChildUnitList)
        if (handle && handle->Target) EraseFirst(handle->Target->FatherUnitList, this);
    ChildUnitList.clear();
}

// Compares the handles, not the units behind them, so it does not matter whether the target is
// alive.
bool Unit::IsMyFather(const UnitHandle& target) const {
    return std::find(FatherUnitList.begin(), FatherUnitList.end(), target) != FatherUnitList.end();
}

bool Unit::IsMyChild(const UnitHandle& target) const {
    return std::find(ChildUnitList.begin(), ChildUnitList.end(), target) != ChildUnitList.end();
}

// ---- sharing ----

void Unit::DamageFathers(int dmg, bool isCrit, Unit* attacker, Player* caster, std::function<void()> call,
                         bool isSilent, bool isIgnoreInvincible, const std::string& warheadID, bool isIgnoreShield,
                         bool isGeneralDamage) {
    FanOut(FatherUnitList, std::move(call),
           ShareDamage(dmg, isCrit, attacker, caster, isSilent, isIgnoreInvincible, warheadID, isIgnoreShield,
                       isGeneralDamage));
}

void Unit::DamageChildren(int dmg, bool isCrit, Unit* attacker, Player* caster, std::function<void()> call,
                          bool isSilent, bool isIgnoreInvincible, const std::string& warheadID, bool isIgnoreShield,
                          bool isGeneralDamage) {
    FanOut(ChildUnitList, std::move(call),
           ShareDamage(dmg, isCrit, attacker, caster, isSilent, isIgnoreInvincible, warheadID, isIgnoreShield,
                       isGeneralDamage));
}

// ---- killing along the links ----

void Unit::KillAllFathers(Unit* killer, Player* caster, std::function<void()> call) {
    if (FatherUnitList.empty()) return Run(call);
    // The copy is needed because unlinking empties the list. The links go before the first kill,
    // so a father that clears its own parentage while dying no longer finds this unit among its
    // children; two units set to kill each other would otherwise go round in circles.
    Handles copy = FatherUnitList;
    RemoveAllFathers();
    UnitHandle by = killer ? killer->Pointer : nullptr;
    FanOut(copy, std::move(call), [=](Unit* u, Step done) { u->Kill(Alive(by), caster, done); });
}

void Unit::KillAllChildren(Unit* killer, Player* caster, std::function<void()> call) {
    if (ChildUnitList.empty()) return Run(call);
    Handles copy = ChildUnitList;
    RemoveAllChildren();
    UnitHandle by = killer ? killer->Pointer : nullptr;
    FanOut(copy, std::move(call), [=](Unit* u, Step done) { u->Kill(Alive(by), caster, done); });
}

void Unit::ClearParentage(bool isEffectOthers, Unit* killer, Player* caster, std::function<void()> call) {
    // The fathers' part may run only after all the children have finished dying, when this unit
    // may be gone. Hence the handle instead of `this`.
    UnitHandle self = Pointer;
    UnitHandle by = killer ? killer->Pointer : nullptr;
    auto fathers = [self, by, isEffectOthers, caster, call] {
        // Asks for the target itself and not through Alive, since a unit already counted as dead
        // must still drop its links. If it is gone, `call` runs all the same.
        Unit* me = self ? self->Target : nullptr;
        if (!me) return Run(call);
        if (isEffectOthers && me->ConfigLine && MyBool::IsTrue(me->ConfigLine->IsKillAllFatherUnitsWhenDied))
            return me->KillAllFathers(Alive(by), caster, call);
        me->RemoveAllFathers();
        Run(call);
    };
    // Children come first, and the fathers' part is handed on as their callback. When others are
    // not to be affected, or the row does not ask for it, the links are only cut and nobody is
    // killed.
    if (isEffectOthers && ConfigLine && MyBool::IsTrue(ConfigLine->IsKillAllChildUnitsWhenDied))
        return KillAllChildren(killer, caster, fathers);
    RemoveAllChildren();
    fathers();
}

