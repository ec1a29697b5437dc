// Attacking a cell with all weapons, and the event pairs around an attack of one unit on another.
#include <any>
#include <memory>

#include "battle/Player.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/Filter.h"
#include "units/AttackAction.h"
#include "units/Unit.h"
#include "units/Weapon.h"

namespace {
// An empty handle and a handle whose unit is gone give the same answer, so captured handles can be
// tested here without a separate null check.
bool IsAlive(const std::shared_ptr<MonoPointer<Unit>>& unit) { return unit && unit->Target; }
bool IsThere(const std::shared_ptr<MonoPointer<HexCell>>& cell) { return cell && cell->Target; }

// Turns to the cell when asked, then fires; `finish` runs once, also when unit or cell vanished.
void TurnAndAttack(const std::shared_ptr<MonoPointer<Unit>>& master,
                   const std::shared_ptr<MonoPointer<HexCell>>& targetCell, bool isMustFace,
                   std::function<void()> finish) {
    // Captures handles rather than raw pointers, because a turn may end much later. Both ends are
    // tested again at the moment of firing, and the finish call is made here if either has gone.
    auto attack = [master, targetCell, finish] {
        if (!IsAlive(master) || !IsThere(targetCell)) {
            finish();
            return;
        }
        master->Target->StartAttackCell(targetCell->Target, finish);
    };
    // Both handles are dereferenced here without a test, so callers must have checked unit and
    // cell first, as the three actions below do.
    if (isMustFace)
        master->Target->TurnAround(targetCell->Target, attack);
    else
        attack();
}

// A unit without a config row fires without turning first.
bool IsMustFace(const Unit& unit) {
    return unit.ConfigLine && ValueOr(unit.ConfigLine->IsMustFaceTargetWhenUseWeapon);
}
}  // namespace

void AttackAction::Execute() {
    if (!IsAlive(Master) || !IsThere(TargetCell)) {
        if (FinishFunc) FinishFunc();
        return;
    }
    // Copied out of the action because CreateAttackAction keeps it on the stack: the action is
    // gone once Execute returns, while a turn or a launch may still be running. The lambda must
    // therefore not touch the action's own members.
    auto finish = FinishFunc;
    TurnAndAttack(Master, TargetCell, IsMustFace(*Master->Target), [finish] {
        if (finish) finish();
    });
}

void AttackAction111::OnExecute() {
    // The shared pointer keeps the action alive until the last callback has run. It requires that
    // the action is itself owned by a shared_ptr.
    auto self = std::static_pointer_cast<AttackAction111>(shared_from_this());
    // Its OnStop is empty, so a stop shows only as the action having ended.
    auto finishUnlessStopped = [self] {
        if (!self->IsStopped && !self->IsFinally) self->Finish();
    };
    // An end that vanished while the action waited still finishes it, through the same guard as a
    // real attack.
    if (!IsAlive(Master) || !IsThere(TargetCell)) {
        finishUnlessStopped();
        return;
    }
    TurnAndAttack(Master, TargetCell, IsMustFace(*Master->Target), finishUnlessStopped);
}

void DefendAction::OnExecute() {
    if (!IsAlive(Master) || !IsThere(TargetCell)) return;
    auto self = std::static_pointer_cast<DefendAction>(shared_from_this());
    // Passing true makes the defender turn whatever its config row says, unlike the two attack
    // actions, which ask IsMustFace.
    TurnAndAttack(Master, TargetCell, true, [self] { self->Finish(); });
}

bool Unit::CanAttack(HexCell* target, bool isIgnoreAttackPoint, bool isIgnoreDisarmed) const {
    // Only the first weapon decides whether an attack may start. StartAttackCell later tests each
    // weapon on its own, so a permitted attack need not fire them all.
    Weapon* weapon = GetFirstWeapon();
    if (!weapon) return false;
    if (!isIgnoreDisarmed && IsDisarmed()) return false;
    if (!isIgnoreAttackPoint && GetAttackPointCount() == 0) return false;
    return weapon->CanAttackThisDistanceAndEffectTarget(target);
}

bool Unit::CanAttack(Unit* target, bool isIgnoreAttackPoint, bool isIgnoreDisarmed) const {
    if (!target) return false;
    // A stealthed unit of another side cannot be chosen until it is exposed. Units with the same
    // owner skip this test.
    if (target->Owner != Owner && target->IsNowStealth() && !target->IsNowExposed()) return false;
    Weapon* weapon = GetFirstWeapon();
    if (!weapon || !weapon->ConfigLine) return false;
    const auto& row = *weapon->ConfigLine;
    // Friend means the same Owner here. Without the weapon's permission, such a target is refused
    // before the filter is looked at.
    if (!ValueOr(row.IsCanTargetFriends) && target->Owner == Owner) return false;
    std::string filter = MyString::ToText(row.Filter);
    // An empty filter text accepts every target, and IsCanTargetInvalidTarget switches the filter
    // off. The const_cast is needed because FilterUnit is handed a non-const Unit as the source.
    if (!filter.empty() && !ValueOr(row.IsCanTargetInvalidTarget) &&
        !Filter(filter).FilterUnit(target, const_cast<Unit*>(this), Owner))
        return false;
    if (!target->Cell) return false;
    // The cell overload adds the checks for disarming, attack points and distance, so these rules
    // are the same for both kinds of target.
    return CanAttack(target->Cell, isIgnoreAttackPoint, isIgnoreDisarmed);
}

void Unit::Attack(HexCell* target, std::function<void()> callback, bool isIgnoreAttackPoint, bool isNotProvideEXP) {
    // Disarming is never ignored here, whatever the caller passes for attack points. A refused
    // attack still runs the callback, so a waiting sequence goes on.
    if (!CanAttack(target, isIgnoreAttackPoint, false)) {
        if (callback) callback();
        return;
    }
    std::string name = ToString(EBuffEventsName::OnUnitStartAttackUnit);
    auto cellHandle = target->Pointer;
    auto self = Pointer;
    auto attack = [self, cellHandle, callback, isNotProvideEXP] {
        // The events may have removed either end.
        if (!IsAlive(self) || !IsThere(cellHandle)) {
            if (callback) callback();
            return;
        }
        self->Target->CreateAttackAction(cellHandle->Target, callback, isNotProvideEXP);
    };
    // The steps are nested back to front: world enhancements of the side run first, then the
    // unit's buffs, and the attack itself starts as the continuation of the buffs.
    auto buffs = [this, name, cellHandle, attack] { TriggerBuff(name, attack, {std::any(cellHandle), std::any()}); };
    if (!Owner) {
        buffs();
        return;
    }
    // The enhancement call names the acting unit in its first slot and the cell in its third. The
    // buff call above passes only the cell.
    Owner->TriggerWorldEnhancement(name, buffs, {std::any(Pointer), std::any(), std::any(cellHandle), std::any()});
}

void Unit::Attack(UnitHandle target, std::function<void()> callback, bool isIgnoreAttackPoint) {
    Unit* unit = target ? target->Target : nullptr;
    if (!unit || !unit->Cell) {
        if (callback) callback();
        return;
    }
    // The target's row, not the attacker's, decides whether the attack gives experience. The
    // target is then reduced to the cell it stands on now, so moving away during the events does
    // not redirect the fire.
    bool isNotProvideEXP = unit->ConfigLine && ValueOr(unit->ConfigLine->IsNotProvideEXP);
    Attack(unit->Cell, std::move(callback), isIgnoreAttackPoint, isNotProvideEXP);
}

void Unit::ShortcutAttack(HexCell* target, std::function<void()> callback, bool isIgnoreAttackPoint,
                          bool isNotProvideEXP) {
    // Applies the same admission check as Attack, but goes straight to the action, so neither
    // world enhancements nor buffs hear OnUnitStartAttackUnit.
    if (!CanAttack(target, isIgnoreAttackPoint, false)) {
        if (callback) callback();
        return;
    }
    CreateAttackAction(target, std::move(callback), isNotProvideEXP);
}

void Unit::CreateAttackAction(HexCell* target, std::function<void()> callback, bool isNotProvideEXP) {
    // A computer unit that fires reveals where it stands.
    if ((!Owner || !Owner->IsMainPlayer()) && Cell) FogOfWarManager::Instance().ClearFogAtCoor(Cell->Coordinates, true);
    // Stays set until the finish callback below, which also runs when the cell has vanished or no
    // weapon could fire.
    IsAttacking = true;
    auto self = Pointer;
    AttackAction action(Pointer, target ? target->Pointer : nullptr, [this, self, callback, isNotProvideEXP] {
        IsAttacking = false;
        if (isNotProvideEXP || !IsAlive(self)) {
            if (callback) callback();
            return;
        }
        // The callback is handed on to AddBattleEXP, so the caller continues only after the gain
        // and what follows from it.
        AddBattleEXP(ValueOr(ConfigGlobalSetting::GetConfig()->GainBattleEXPAfterAttack), callback);
    });
    action.Execute();
}

void Unit::StartAttackCell(HexCell* target, std::function<void()> callback) {
    if (WeaponList.empty()) {
        if (callback) callback();
        return;
    }
    // Shared by all launch callbacks of one attack, so it outlives this call when launches end
    // later.
    struct Counter {
        std::size_t Left = 0;
        std::function<void()> Callback;
        void Done() {
            if (--Left == 0 && Callback) Callback();
        }
    };
    auto counter = std::make_shared<Counter>();
    std::size_t n = WeaponList.size();
    // Set to the full number before the loop, so a launch that completes at once cannot reach zero
    // early. With three weapons and one out of range, that one takes it to 2 and the two launches
    // to 1 and 0, where the callback runs.
    counter->Left = n;
    counter->Callback = std::move(callback);
    for (std::size_t i = 0; i < n; ++i) {
        // Launches may change the list; entries that went missing count as done.
        std::shared_ptr<Weapon> weapon = i < WeaponList.size() ? WeaponList[i] : nullptr;
        // Each weapon is judged separately for distance and effect. One that cannot fire is
        // counted as done, otherwise the callback would never come.
        if (weapon && weapon->CanAttackThisDistance(Cell, target) && weapon->CanEffectTarget(target))
            weapon->Launch(target, [counter](Weapon::Record) { counter->Done(); });
        else
            counter->Done();
    }
}

namespace {
// World enhancements of the unit's side, then its buffs, with the other unit as other object.
void RaiseAttackEvent(Unit& unit, EBuffEventsName event, const Unit::UnitHandle& other,
                      std::function<void()> callback) {
    std::string name = ToString(event);
    Unit* self = &unit;
    auto buffs = [self, name, other, callback] { self->TriggerBuff(name, callback, {std::any(other), std::any()}); };
    // A unit without a side has no world enhancements to ask, so its buffs are triggered directly.
    if (!unit.Owner) {
        buffs();
        return;
    }
    unit.Owner->TriggerWorldEnhancement(name, buffs,
                                        {std::any(unit.Pointer), std::any(), std::any(other), std::any()});
}
}  // namespace

// This and the four methods below differ only in the event raised. The callback runs as the
// continuation of the buffs, so callers can chain the stages of a fight through it.
void Unit::PrepareToAttack(UnitHandle target, std::function<void()> callback) {
    RaiseAttackEvent(*this, EBuffEventsName::OnUnitPrepareAttackUnit, target, std::move(callback));
}

void Unit::FinishAttack(UnitHandle target, std::function<void()> callback) {
    RaiseAttackEvent(*this, EBuffEventsName::OnUnitFinishAttackUnit, target, std::move(callback));
}

// On the defending side the other object is the attacker, so a defender's buffs receive the unit
// that strikes them.
void Unit::PrepareToDefend(UnitHandle attacker, std::function<void()> callback) {
    RaiseAttackEvent(*this, EBuffEventsName::OnUnitPrepareDefendUnit, attacker, std::move(callback));
}

void Unit::Defend(UnitHandle attacker, std::function<void()> callback) {
    RaiseAttackEvent(*this, EBuffEventsName::OnUnitStartDefendUnit, attacker, std::move(callback));
}

void Unit::FinishDefend(UnitHandle attacker, std::function<void()> callback) {
    RaiseAttackEvent(*this, EBuffEventsName::OnUnitFinishDefendUnit, attacker, std::move(callback));
}

