// One unit attacking another: the commanded form with the sides' states, and the step sequence.
#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "core/MonoPointer.h"
#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "units/CommandPoint.h"
#include "units/Unit.h"

namespace {
// Handles are kept across callbacks, during which a unit can go away, so both the handle and its
// Target are tested before use.
bool Exists(const BattleManager::UnitHandle& unit) { return unit && unit->Target; }

// What a side looked like before the exchange.
struct SideBefore {
    // Null when there was no unit or it had no owner; Restore and Reselect then do nothing.
    Player* Side = nullptr;
    bool HadSelectedUnit = false;
    // Empty when the side was already waiting or idle.
    std::string StateID;

    // Notes the selection before DeselectUnit drops it, then puts the side into waiting and keeps
    // the state to return to.
    static SideBefore Hold(Player* side) {
        SideBefore before;
        before.Side = side;
        if (!side) return before;
        if (side->SelectedUnit) {
            before.HadSelectedUnit = true;
            side->DeselectUnit(false);
        }
        before.StateID = side->EnterWaitBracket();
        return before;
    }

    void Restore() const {
        if (Side) Side->ChangePlayerState(StateID);
    }

    // Only the fact of a selection was kept, so the unit selected here is the one that fought,
    // provided it still exists and may be selected.
    void Reselect(const BattleManager::UnitHandle& unit) const {
        if (Side && HadSelectedUnit && Exists(unit) && unit->Target->CanBeSelected(Side))
            Side->SelectUnit(unit->Target);
    }
};

// The steps after the command point is spent. The attack stays open on the attacker until it
// finishes it, the defence on the defender from its preparation on.
class CombatSequence : public std::enable_shared_from_this<CombatSequence> {
public:
    CombatSequence(BattleManager::UnitHandle attacker, BattleManager::UnitHandle defender,
                   BattleManager::Callback call)
        : m_attacker(std::move(attacker)), m_defender(std::move(defender)), m_call(std::move(call)) {}

    // Steps run from 2 to 7: prepare attack, prepare defence, attack, defend, finish attack,
    // finish defence. Each one gets next as its callback and both units are looked up again,
    // because either may have gone during the step before.
    void Run(int step) {
        // The callback holds self, which keeps the sequence alive while a step is under way;
        // StartCombat and MakeUnitAttackUnit don't store it.
        auto self = shared_from_this();
        auto next = [self, step] { self->Run(step + 1); };
        bool hasAttacker = Exists(m_attacker), hasDefender = Exists(m_defender);
        if (step == 2 && hasAttacker) return m_attacker->Target->PrepareToAttack(m_defender, next);
        // The attack is already closed here, so a missing attacker no longer matters. The step
        // passes m_call in place of next, which ends the sequence.
        if (step == 7) {
            if (hasDefender) return m_defender->Target->FinishDefend(m_attacker, m_call);
            return Call();
        }
        if (step >= 3 && hasAttacker && hasDefender) {
            Unit* attacker = m_attacker->Target;
            Unit* defender = m_defender->Target;
            if (step == 3) return defender->PrepareToDefend(m_attacker, next);
            if (step == 4) return attacker->Attack(m_defender, next, true);
            if (step == 5) return defender->Defend(m_attacker, next);
            return attacker->FinishAttack(m_defender, next);
        }
        // Reached when a needed unit is missing. Step 3 opens the defence, so from step 4 on there
        // is one to close: an attacker lost before step 5 leads to the defender's FinishDefend,
        // one lost before step 3 doesn't.
        if (step >= 2) Close(step >= 4);
    }

private:
    // One side is gone: the other closes what it has open.
    void Close(bool isDefenceOpen) {
        // At most one of the two units exists when Close is called, so finishing one side is
        // enough and m_call runs through one path only.
        if (Exists(m_attacker)) return m_attacker->Target->FinishAttack(m_defender, m_call);
        if (Exists(m_defender) && isDefenceOpen) return m_defender->Target->FinishDefend(m_attacker, m_call);
        Call();
    }

    void Call() {
        if (m_call) m_call();
    }

    BattleManager::UnitHandle m_attacker;
    BattleManager::UnitHandle m_defender;
    BattleManager::Callback m_call;
};
}  // namespace

// Keeps both sides waiting while the exchange runs. MakeUnitAttackUnit also calls back when it
// refuses the attack, so the sides get their states back in that case as well.
void BattleManager::StartCombat(Unit* attacker, Unit* defender, Callback finishCallBack) {
    SideBefore attacking = SideBefore::Hold(attacker ? attacker->Owner : nullptr);
    SideBefore defending = SideBefore::Hold(defender ? defender->Owner : nullptr);
    // The handles are taken up front because the callback can't tell from a raw pointer whether
    // its unit survived.
    UnitHandle attackerHandle = attacker ? attacker->Pointer : nullptr;
    UnitHandle defenderHandle = defender ? defender->Pointer : nullptr;
    MakeUnitAttackUnit(
        attackerHandle, defenderHandle,
        [attacking, defending, attackerHandle, defenderHandle, finishCallBack] {
            // States return before selections, so that no state change here comes on top of a
            // fresh selection.
            attacking.Restore();
            defending.Restore();
            attacking.Reselect(attackerHandle);
            defending.Reselect(defenderHandle);
            if (finishCallBack) finishCallBack();
        },
        false);
}

// A refused attack calls back at once and spends no command point.
void BattleManager::MakeUnitAttackUnit(UnitHandle attacker, UnitHandle defender, Callback call,
                                       bool isIgnoreAttackPoint) {
    if (!Exists(attacker) || !Exists(defender) ||
        !attacker->Target->CanAttack(defender->Target, isIgnoreAttackPoint, false)) {
        if (call) call();
        return;
    }
    auto sequence = std::make_shared<CombatSequence>(attacker, defender, std::move(call));
    // A point without a config row doesn't match, so it isn't spent on the attack.
    auto allowsAttack = [](const CommandPoint& point) {
        return point.ConfigLine && ValueOr(point.ConfigLine->CanAttack);
    };
    // The steps start once the removal calls back; until then the lambda is what keeps the
    // sequence alive.
    attacker->Target->RemoveFirstMatchedCommandPoint(allowsAttack, 1, [sequence] { sequence->Run(2); });
}

// Goes round CombatSequence: the attacker gets the target's cell and handles the exchange,
// including the callback, in one call.
void BattleManager::ShortcutAttackUnit(UnitHandle attacker, UnitHandle defender, Callback call,
                                       bool isIgnoreAttackPoint) {
    if (!Exists(attacker) || !Exists(defender)) {
        if (call) call();
        return;
    }
    Unit* target = defender->Target;
    // A target without a config row counts as giving EXP.
    bool isNotProvideEXP = target->ConfigLine && ValueOr(target->ConfigLine->IsNotProvideEXP);
    attacker->Target->ShortcutAttack(target->Cell, std::move(call), isIgnoreAttackPoint, isNotProvideEXP);
}
