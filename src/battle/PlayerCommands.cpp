// A side's selection of its units, its move and attack orders, its cast axis, and its reach into the
// run's money and attachments.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/StageManager.h"
#include "battle/UIRotateAxisArea.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "campaign/MoneyManager.h"
#include "cards/Card.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "input/MouseManager.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"
#include "units/CommandPoint.h"
#include "battlefield/PathFindStruct.h"
#include "units/MoveAction.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// The filter by which a finished move picks the command point to pay with; a point without a row
// does not match.
bool AllowsMove(const CommandPoint& point) {
    return point.ConfigLine && MyBool::ToBool(point.ConfigLine->CanMove);
}

// The filter that counts the attack orders a unit has left before combat starts.
bool AllowsAttack(const CommandPoint& point) {
    return point.ConfigLine && MyBool::ToBool(point.ConfigLine->CanAttack);
}

// Move points a finished move or teleport costs at a speed. A unit forced to move at speed 0 or
// less pays nothing rather than dividing by it.
int MovePointsFor(float distance, float speed) {
    if (speed <= 0) return 0;
    // Rounds up, so a partly used point counts whole: distance 5 at speed 2 costs ceil(2.5) = 3.
    return std::max(0, static_cast<int>(std::ceil(distance / speed)));
}

}  // namespace

// ---- selection ----

bool Player::IsSelectUnit(Unit* unit) {
    // Null asks whether anything is selected at all.
    return unit ? SelectedUnit == unit : SelectedUnit != nullptr;
}

// Null means deselect. For the human side a living NextSelectUnit replaces the unit asked for, and
// it is used up even if the selectable check below then refuses it.
void Player::SelectUnit(Unit* unit) {
    if (!unit) {
        DeselectUnit(true);
        return;
    }
    if (PlayerOwnership == EPlayerOwnership::Player && NextSelectUnit && !NextSelectUnit->IsDead()) {
        unit = NextSelectUnit;
        NextSelectUnit = nullptr;
    }
    if (!unit->CanBeSelected(this)) return;
    // The old unit goes without a state change, because the state's select transition follows
    // below. Selecting the same unit again skips this step and repeats the rest.
    if (SelectedUnit && SelectedUnit != unit) DeselectUnit(false);
    SelectedUnit = unit;
    unit->SetSelect(this);
    EnableRotateSelectorAxis(true);
    if (State) ChangePlayerState(MyString::ToText(State->SelectUnitToState));

    // The hovered cell redraws its hover for the new selection once this frame's input is done.
    HexCell* hovered = MouseManager::Instance().RaycastFirstCell();
    if (!hovered || hovered == unit->Cell) return;
    hovered->OnMouseExitCell();
    // The lambda runs a frame later, so it holds the cell's handle and checks its target again
    // instead of keeping a raw cell pointer.
    TimerManager::Instance().SetNextFrameAndForget([handle = hovered->Pointer] {
        if (handle && handle->Target) handle->Target->OnMouseEnterCell();
    });
}

void Player::DeselectUnit(bool changeState) {
    if (!SelectedUnit) return;
    Unit* unit = SelectedUnit;
    // Cleared before SetDeselect and the state change, so code they reach already sees no
    // selection and a nested deselect returns at once.
    SelectedUnit = nullptr;
    unit->SetDeselect(this);
    EnableRotateSelectorAxis(false);
    if (changeState && State) ChangePlayerState(MyString::ToText(State->DeselectUnitToState));
}

// ---- readiness ----

bool Player::IsUnitBelongToMe(Unit* unit) {
    return unit && unit->Owner == this;
}

bool Player::IsUnitDisarmed(Unit* unit) {
    return unit && unit->IsDisarmed();
}

bool Player::IsUnitCannotMove(Unit* unit) {
    // Null counts as unable to move, while IsUnitDisarmed takes null as not disarmed. The
    // ownership test used alongside both rejects null.
    return !unit || !unit->GetCanMove();
}

bool Player::CanCommandThisUnitAttack(Unit* unit) {
    // The ownership test stands first because it rejects null, which lets the later calls
    // dereference the unit.
    return IsUnitBelongToMe(unit) && !IsUnitDisarmed(unit) && unit->IsHaveWeapon() && unit->CanBeSelected(this);
}

bool Player::CanCommandThisUnitMove(Unit* unit) {
    return IsUnitBelongToMe(unit) && !IsUnitCannotMove(unit) && unit->CanBeSelected(this);
}

bool Player::IsReadyToMakeUnitAttack(Unit* unit) {
    // The cell search comes last, after permission and points have passed, so a unit that could
    // not attack anyway skips it.
    if (!CanCommandThisUnitAttack(unit) || unit->GetAttackPointCount() < 1) return false;
    auto cells = CellManager::Instance().GetPossibleAttackCells(unit, true, false);
    return cells && !cells->empty();
}

bool Player::IsReadyToMakeUnitMove(Unit* unit) {
    // Same order as for attacks: permission, then at least one move point, then a reachable cell.
    if (!CanCommandThisUnitMove(unit) || unit->GetMovePointCount() < 1) return false;
    auto cells = CellManager::Instance().GetPossibleMoveCells(unit);
    return cells && !cells->empty();
}

// ---- orders ----

bool Player::MoveUnit(Unit* moveUnit, HexCell* target, std::function<void(bool)> callback) {
    // A refused order calls back with false at once. The message is shown just for the human
    // side's own unit that cannot move, not for a unit of another side.
    if (!IsUnitBelongToMe(moveUnit) || IsUnitCannotMove(moveUnit)) {
        if (IsUnitBelongToMe(moveUnit) && PlayerOwnership == EPlayerOwnership::Player)
            UIManager::Instance().ShowMessageCannotMove();
        if (callback) callback(false);
        return false;
    }
    // The order matters: deselecting can change the state, so the state to come back to is read
    // after it and before Wait.
    DeselectUnit(true);
    std::string rememberedState = PlayerStateID;
    Wait();
    // Read before the move starts, so the cost uses the speed the unit had when it was ordered.
    const float speed = moveUnit->UnitSpeed ? static_cast<float>(moveUnit->UnitSpeed->GetValue()) : 0.0f;

    // Restores the state, then reselects the unit if it can still be selected, and calls back
    // last, so the caller finds state and selection settled. A null unit skips the reselect but
    // still counts as a finished move.
    auto finish = [this, rememberedState, callback](Unit* unit) {
        ChangePlayerState(rememberedState);
        if (unit && unit->CanBeSelected(this)) SelectUnit(unit);
        if (callback) callback(true);
    };
    moveUnit->Move(
        target,
        [this, speed, finish](ActionBase* action) {
            // The unit is reached through the action's handle, whose target may be null by now. No
            // points are charged then, but finish must still run or the remembered state would not
            // come back.
            auto* unitAction = dynamic_cast<UnitActionBase*>(action);
            Unit* unit = unitAction && unitAction->Master ? unitAction->Master->Target : nullptr;
            if (!unit) {
                finish(nullptr);
                return;
            }
            int cost = 0;
            if (auto* move = dynamic_cast<MoveAction*>(action))
                cost = MovePointsFor(move->PathFindResult ? move->PathFindResult->ReallyPathCost : 0, speed);
            else if (auto* teleport = dynamic_cast<TeleportAction*>(action))
                cost = MovePointsFor(teleport->TeleportDistance, speed);
            else {
                // An action that is neither a move nor a teleport costs no points.
                finish(unit);
                return;
            }
            // finish waits until the point is removed, and the unit is looked up again through its
            // handle because it may have gone in the meantime.
            unit->RemoveFirstMatchedCommandPoint(AllowsMove, cost, [finish, handle = unit->Pointer] {
                finish(handle ? handle->Target : nullptr);
            });
        },
        {}, nullptr, std::nullopt);
    // True means the order was accepted; the end of the move is reported through the callback.
    return true;
}

// Starting combat is the one path that returns true, and its callback waits for StartCombat to
// report back. Another side's unit, a lack of attack points and a disarmed unit all end in
// callback(false), with messages for the human side alone.
bool Player::AttackUnit(Unit* attacker, Unit* defender, std::function<void(bool)> callback) {
    const bool isHuman = PlayerOwnership == EPlayerOwnership::Player;
    if (IsUnitBelongToMe(attacker)) {
        if (attacker->GetMatchedCommandPointsCount(AllowsAttack) > 0) {
            if (!attacker->IsDisarmed()) {
                BattleManager::Instance().StartCombat(attacker, defender, [callback] {
                    if (callback) callback(true);
                });
                return true;
            }
            if (isHuman) UIManager::Instance().ShowMessageDisarmd();
        } else if (isHuman) {
            // Clicking a friend with no attack left picks that friend instead.
            if (!defender || attacker->IsHostile(defender) || !defender->CanBeSelected(this))
                UIManager::Instance().ShowMessageNotEnoughAttackPoints();
            else
                SelectUnit(defender);
        }
    }
    if (callback) callback(false);
    return false;
}

void Player::ClearAllUnitsCommandPoints() {
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && unit->Owner == this) unit->ClearCommandPoint();
}

// ---- protection objectives ----

void Player::OnUnitWillDestroy(Player*, Unit* unit) {
    auto& stage = StageManager::Instance();
    if (!unit || !stage.IsInStage || PlayerOwnership != EPlayerOwnership::Player || IsWaitingWinLose ||
        stage.StageObjectives.empty())
        return;
    auto settings = ConfigGlobalSetting::GetConfig();
    // In the reward state a destroyed unit no longer loses the battle.
    if (settings && PlayerStateID == MyString::ToText(settings->PlayerRewardState)) return;
    for (const auto& objective : stage.StageObjectives) {
        if (!objective || MyString::ToText(objective->Objective) != "Protection" || objective->Targets.empty())
            continue;
        // Just the first target is read, as a filter the destroyed unit has to match.
        if (!Filter::CheckSingleUnit(MyString::ToText(objective->Targets.front()), unit, unit, this)) continue;
        // One matching objective is enough; returning here keeps a second match from declaring the
        // loss again.
        BattleManager::Instance().PlayerLose(this);
        return;
    }
}

// ---- cast axis ----

// Every side hears the wheel; only the human side's axis follows it.
void Player::OnRotateSelectorAxis(float dir) {
    if (!IsMainPlayer()) return;
    // Reduces the amount to its sign, so a large wheel step still turns the axis by one.
    RotateSelectorAxis(dir > 0 ? 1 : dir < 0 ? -1 : 0);
}

void Player::RotateSelectorAxis(int dir) {
    if (dir == 0) return;
    // A positive dir lowers the axis: from 0 it gives -1, which wraps to 5.
    int axis = GetCastAxis() + (dir > 0 ? -1 : 1);
    if (axis < 0) axis += 6;
    SetCastAxis(axis);
    RefreshMouseHoveringCell();
}

int Player::GetCastAxis() {
    return Selector::GetPlayerAxis(this);
}

void Player::SetCastAxis(int axis) {
    Selector::SetPlayerAxis(this, axis);
}

platform::Quaternion Player::GetCastAxisRotation() {
    return Selector::GetPlayerAxisRotation(this);
}

float Player::GetCastAxisRotationAngle() {
    return GetCastAxisRotation().EulerAngles().y;
}

void Player::ClearCastAxisRecord() {
    LastCastAxis = 0;
}

// Redraws the area of the first selected hand card around the axis area's centre, so a turned axis
// shows at once. An effect without a row passes an empty selector.
void Player::RefreshMouseHoveringCell() {
    UIRotateAxisArea* area = UIRotateAxisArea::Instance;
    if (!area || !area->Center || SelectedCardInHand.empty() || !SelectedCardInHand.front()) return;
    auto row = ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem(
        SelectedCardInHand.front()->GetCurrentCardEffect());
    CellManager::Instance().SetSelectorSelectArea(this, area->Center, nullptr,
                                                  row ? MyString::ToText(row->Selector) : std::string(), true);
}

void Player::RefreshMouseHoveringCell(HexCell* target) {
    // Leaving and entering again rebuilds the hover. The raycast test keeps a cell that is not
    // under the pointer from being given one.
    if (!target || MouseManager::Instance().RaycastFirstCell() != target) return;
    target->OnMouseExitCell();
    target->OnMouseEnterCell();
}

// ---- money and attachments ----

int Player::GetMoney(const std::string& id) {
    // No side is passed on, so every Player object reads and writes the same balance for an id.
    return MoneyManager::Instance().GetMoney(id);
}

void Player::SetMoney(const std::string& id, int count) {
    MoneyManager::Instance().SetMoney(id, count);
}

void Player::AddMoney(const std::string& id, int delta) {
    MoneyManager::Instance().AddMoney(id, delta);
}

void Player::AddAttachment(const std::string& id, int count) {
    if (!SaveData::Data) return;
    // One call adds one attachment, hence the loop; a count of zero or less adds none. Outside a
    // stage the record still changes, just without the effect.
    for (int i = 0; i < count; ++i) SaveData::Data->AddAttachment(id);
    if (StageManager::Instance().IsInStage) VFXManager::Instance().PlayAddAttachmentVFX(this, id, count);
}

void Player::RemoveAttachment(int index) {
    if (SaveData::Data) SaveData::Data->RemoveAttachment(index);
}
