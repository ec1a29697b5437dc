/*
 * Moves a unit cell by cell along a path, or to a cell in one jump. A walk is a loop of callbacks:
 * ReachWaypoint enters the reached cell and tests the next, the unit leaves, Step glides it on,
 * and the arrival calls ReachWaypoint again until OnMoveOver ends it. A callback may find the unit
 * gone or the action stopped, so the stages fetch the unit anew from its handle and check
 * IsStopped. Captured shared pointers keep the action alive meanwhile, and IsExecuting lets only
 * one ending through.
 */
#include "units/MoveAction.h"

#include <algorithm>
#include <any>
#include <utility>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindStruct.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/Selector.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "units/Unit.h"
#include "units/UnitEventPair.h"

namespace {
using unit_events::RaisePair;

Unit* TargetOf(const std::shared_ptr<MonoPointer<Unit>>& handle) { return handle ? handle->Target : nullptr; }

bool IsGliding(const Unit* unit) { return unit && unit->GlidingCount > 0; }

// The start pair, then the same pair for a tactical location; `next` learns whether the unit is
// still there.
void StartPairs(Unit* unit, EBuffEventsName name, EBuffEventsName fromTactical, std::function<void(bool)> next) {
    // Cell and location flag are read before the first pair, because its handlers may move or
    // remove the unit. Both pairs thus speak of the cell the move began on.
    HexCell* cell = unit->Cell;
    std::any cellArg = cell ? std::any(cell->Pointer) : std::any();
    bool isTactical = cell && cell->IsTacticalLocation;
    Unit::UnitHandle handle = unit->Pointer;
    RaisePair(unit, ToString(name), cellArg, [handle, cellArg, isTactical, fromTactical, next] {
        if (!TargetOf(handle)) return next(false);
        if (!isTactical) return next(true);
        RaisePair(handle->Target, ToString(fromTactical), cellArg, [handle, next] { next(TargetOf(handle)); });
    });
}
}  // namespace

// ---- MoveAction ----

MoveAction::MoveAction(Callback prepare, Callback finish, Callback stop, Callback finally,
                       std::shared_ptr<MonoPointer<Unit>> master, CellHandle destination,
                       WaypointCallback waypointChanged, std::string collideSelector, CollideFunction collideFunc,
                       std::optional<std::vector<HexCell*>> customPath)
    : UnitActionBase(std::move(prepare), std::move(finish), std::move(stop), std::move(finally), std::move(master)),
      WaypointChangedCallback(std::move(waypointChanged)),
      Destination(std::move(destination)),
      CustomPath(std::move(customPath)),
      CollideSelector(std::move(collideSelector)),
      CollideFunc(std::move(collideFunc)) {
    if (Unit* unit = Self()) UnitLastEnterCell = unit->Cell;
}

Unit* MoveAction::Self() const { return TargetOf(Master); }

std::shared_ptr<MoveAction> MoveAction::Keep() {
    return std::static_pointer_cast<MoveAction>(shared_from_this());
}

void MoveAction::OnExecute() {
    Unit* unit = Self();
    // A move that replaced one mid-glide plans once the unit has arrived.
    if (IsGliding(unit)) {
        auto self = Keep();
        // The check repeats until the gliding count is back at 0; a stop in the meantime drops it.
        platform::Tween::DelayedCall(0, [self] {
            if (self->IsExecuting && !self->IsStopped) self->OnExecute();
        });
        return;
    }
    // Nothing to walk: end now, so the queue and whoever waits on it go on.
    if (!unit || !Destination || !Destination->Target || (!CustomPath && !unit->Cell)) return Finish();

    auto& cells = CellManager::Instance();
    // A custom path is taken as given, with no search from the unit's cell, which is why the test
    // above lets a unit without a cell through when it has one.
    PathFindResult = CustomPath ? PathFindStruct::CreateWithCustomPath(unit->Owner, *CustomPath, false, false)
                                : cells.PathFind(unit->Owner, unit->Cell, Destination->Target, false, false);
    if (!PathFindResult->Start) PathFindResult->Start = unit->Cell;
    m_positions.clear();
    // Positions stay index for index with Path; a null cell still takes a slot.
    for (HexCell* cell : PathFindResult->Path) m_positions.push_back(cell ? cell->Position() : platform::Vector3());
    // Step adds up the cost as it goes, so a walk cut short holds only the price of the steps
    // begun.
    PathFindResult->ReallyPathCost = 0;
    m_stepIndex = 0;

    if (unit->ConfigLine) {
        if (unit->ConfigLine->StartMoveSFX) unit->ConfigLine->StartMoveSFX->Play(unit->gameObject());
        if (unit->ConfigLine->MovingSFX) unit->ConfigLine->MovingSFX->Play(unit->gameObject());
    }
    auto self = Keep();
    StartPairs(unit, EBuffEventsName::OnUnitStartMove, EBuffEventsName::OnUnitStartMoveFromTacticalLocation,
               [self](bool isThere) {
                   if (!isThere) return self->OnMoveOver();
                   self->ReachWaypoint(0);
               });
}

void MoveAction::OnStop() {
    // Set before OnMoveOver, which then leaves out Finish. A running glide is not killed here: the
    // unit still arrives and enters that cell, and the OnMoveOver that follows returns at its
    // IsExecuting test.
    IsStopped = true;
    OnMoveOver();
}

void MoveAction::WaypointChanged(int index) {
    if (WaypointChangedCallback) WaypointChangedCallback(this, index);
}

MoveAction::CellHandle MoveAction::GetUnitNowCell(const std::shared_ptr<MonoPointer<Unit>>& unit) const {
    Unit* target = TargetOf(unit);
    HexCell* cell = target && target->Cell ? target->Cell : UnitLastEnterCell;
    return cell ? cell->Pointer : nullptr;
}

// Waypoint 0 is the start and waypoint n is Path[n-1]. On a path of three cells, waypoint 2 enters
// Path[1] and then tests Path[2], while waypoint 3 enters the last cell and Step ends the walk.
void MoveAction::ReachWaypoint(int index) {
    WaypointChanged(index);
    const auto& path = PathFindResult->Path;
    if (index == 0) {
        if (path.empty()) return Step();
        return TestCollisionThenLeave(path.front());
    }
    Unit* unit = Self();
    if (!unit) return OnMoveOver();
    HexCell* cell = CellManager::Instance().GetCellByWorldPos(m_positions[static_cast<size_t>(index - 1)]);
    if (!cell) return OnMoveOver();
    UnitLastEnterCell = cell;
    auto self = Keep();
    unit->EnterCell(cell, [self, index] { self->AfterEnter(index); }, false);
}

void MoveAction::AfterEnter(int index) {
    if (static_cast<size_t>(index) >= PathFindResult->Path.size()) return Step();
    Unit* unit = Self();
    // Entering may have stopped the move or taken the unit's ability to move. Step gets the call
    // even so, and ends the walk because m_isLeft is false here.
    if (IsStopped || !unit || !unit->GetCanMove()) return Step();
    TestCollisionThenLeave(PathFindResult->Path[static_cast<size_t>(index)]);
}

bool MoveAction::IsCollide(HexCell* cell) const {
    Unit* unit = Self();
    if (!unit) return false;
    // A selector replaces the passability rule entirely. Without one, only a unit that is not
    // passable itself is held up, and only by an existing cell that is not passable.
    if (!CollideSelector.empty()) return Selector::CheckCell(CollideSelector, cell, unit->Owner);
    return !unit->IsPassableUnit() && cell && !cell->IsPassable();
}

// The test runs while the unit still stands in its cell, so a blocked walk ends there. A
// CollideFunc has to call the callback it is given, or the move never ends on its own.
void MoveAction::TestCollisionThenLeave(HexCell* cell) {
    if (IsCollide(cell)) {
        if (!CollideFunc) return OnMoveOver();
        auto self = Keep();
        return CollideFunc(cell, [self] { self->OnMoveOver(); });
    }
    Unit* unit = Self();
    if (IsStopped || !unit || !unit->GetCanMove()) return Step();
    auto self = Keep();
    unit->LeaveCell([self] {
        self->m_isLeft = true;
        self->Step();
    });
}

void MoveAction::Step() {
    Unit* unit = Self();
    const auto& path = PathFindResult->Path;
    size_t k = static_cast<size_t>(m_stepIndex);
    // A unit that has left its cell always glides on to the next one, so a stop or a lost speed
    // never strands it between two cells; only a step from a cell is refused.
    bool hasLeft = std::exchange(m_isLeft, false);
    if (!unit || k >= path.size() || (!hasLeft && (IsStopped || !unit->GetCanMove()))) return OnMoveOver();
    HexCell* from = k == 0 ? PathFindResult->Start : path[k - 1];
    PathFindResult->ReallyPathCost += CellManager::Instance().GetHexCost(unit->Owner, from, path[k], false, false);
    float turn = 0;
    if (!unit->IsPropertyExist("IsFixedRotationWhenMove")) turn = unit->TurnAround(path[k], nullptr);
    m_stepIndex = static_cast<int>(k) + 1;
    // Velocity counts cells per unit of time: 4 gives 0.25 for each step, whatever the distance
    // between the cells.
    float velocity = unit->GetUnitMoveVelocity();
    // Without a velocity the unit would never arrive; it arrives at once instead.
    float duration = velocity > 0 ? 1.0f / velocity : 0.0f;
    // The turn's wait is the glide's delay, so the unit counts as gliding from the moment it left.
    auto self = Keep();
    int index = m_stepIndex;
    Unit::UnitHandle handle = unit->Pointer;
    // Given back in OnKill rather than OnComplete, so a glide killed halfway does not leave the
    // unit counted as gliding, which would hold up the next move in OnExecute for good.
    ++unit->GlidingCount;
    platform::Tween::Move(unit->transform(), m_positions[k], duration)
        .SetDelay(turn)
        .SetEase(platform::Ease::Linear)
        .OnKill([handle] {
            if (handle && handle->Target) --handle->Target->GlidingCount;
        })
        .OnComplete([self, index] { self->ReachWaypoint(index); });
}

void MoveAction::OnMoveOver() {
    // Several ends can meet here, such as a stop followed by the arrival of its last glide; only
    // the first acts.
    if (!IsExecuting) return;
    IsExecuting = false;
    auto self = Keep();
    Unit* unit = Self();
    if (!unit) {
        if (!IsStopped) Finish();
        return;
    }
    unit->FinishMove(GetUnitNowCell(Master), true, [self] {
        if (!self->IsStopped) self->Finish();
    });
}

void MoveAction::ChangePath(std::vector<HexCell*> newPath) {
    Unit* unit = Self();
    if (!unit) return;
    auto& queue = unit->ActionContainer;
    auto self = Keep();
    if (std::find(queue.ActionList.begin(), queue.ActionList.end(), self) == queue.ActionList.end()) return;
    MoveAction::CellHandle destination = !newPath.empty() && newPath.back() ? newPath.back()->Pointer : nullptr;
    // The callbacks are copied here, so the replacement has to be built before they are cleared
    // below.
    auto replacement = std::make_shared<MoveAction>(PrepareCallback, FinishCallback, StopCallback, FinallyCallback,
                                                    Master, destination, WaypointChangedCallback, CollideSelector,
                                                    CollideFunc, std::move(newPath));
    // Ending this one reports nothing: the replacement carries the caller's callbacks on.
    WaypointChangedCallback = nullptr;
    CollideFunc = nullptr;
    PrepareCallback = FinishCallback = StopCallback = FinallyCallback = nullptr;
    // Inserted while this action is still in the queue, since it marks the place. Stopping comes
    // after, so the replacement is there to follow; its OnExecute waits out any glide still
    // running.
    queue.InsertActionAfter(this, replacement);
    if (IsExecuting) queue.StopAction(this);
    else queue.RemoveAction(this);
}

// ---- TeleportAction ----

TeleportAction::TeleportAction(Callback prepare, Callback finish, Callback stop, Callback finally,
                               std::shared_ptr<MonoPointer<Unit>> master, CellHandle destination)
    : UnitActionBase(std::move(prepare), std::move(finish), std::move(stop), std::move(finally), std::move(master)),
      Destination(std::move(destination)) {
    if (Unit* unit = Self()) UnitLastEnterCell = unit->Cell;
}

Unit* TeleportAction::Self() const { return TargetOf(Master); }

void TeleportAction::EndWithoutUnit() {
    if (!IsStopped) Finish();
}

void TeleportAction::OnExecute() {
    Unit* unit = Self();
    if (!unit || !Destination || !Destination->Target) return Finish();
    // Measured before LeaveCell, while the unit's cell is still the starting one.
    TeleportDistance = static_cast<float>(CellManager::GetDirectDistance(unit->Cell, Destination->Target));
    auto self = std::static_pointer_cast<TeleportAction>(shared_from_this());
    StartPairs(unit, EBuffEventsName::OnUnitStartTeleport, EBuffEventsName::OnUnitStartTeleportFromTacticalLocation,
               [self](bool isThere) {
                   // OnStop has already run FinishTeleport by then, so a late callback must
                   // neither move the unit nor end the action again.
                   if (self->IsStopped) return;
                   if (!isThere) return self->EndWithoutUnit();
                   self->OnTeleportOver();
               });
}

void TeleportAction::OnStop() {
    IsStopped = true;
    FinishTeleport();
}

TeleportAction::CellHandle TeleportAction::GetUnitNowCell(const std::shared_ptr<MonoPointer<Unit>>& unit) const {
    Unit* target = TargetOf(unit);
    return target && target->Cell ? target->Cell->Pointer : nullptr;
}

void TeleportAction::OnTeleportOver() {
    Unit* unit = Self();
    if (IsStopped) return;
    if (!unit) return EndWithoutUnit();
    auto self = std::static_pointer_cast<TeleportAction>(shared_from_this());
    // Leaving comes first and entering waits for its callback. Each stage fetches the unit again,
    // as handlers on the way may remove it.
    unit->LeaveCell([self] {
        Unit* unit = self->Self();
        if (self->IsStopped) return;
        if (!unit) return self->EndWithoutUnit();
        HexCell* destination = self->Destination ? self->Destination->Target : nullptr;
        self->UnitLastEnterCell = destination;
        unit->EnterCell(destination, [self] {
            if (self->IsStopped) return;
            if (!self->Self()) return self->EndWithoutUnit();
            self->FinishTeleport();
        }, true);
    });
}

void TeleportAction::FinishTeleport() {
    // Entering the destination and a stop both lead here, and only the first may finish the
    // teleport.
    if (!IsExecuting) return;
    IsExecuting = false;
    auto self = std::static_pointer_cast<TeleportAction>(shared_from_this());
    Unit* unit = Self();
    if (!unit) return Finish();
    unit->FinishTeleport(Destination, [self] { self->Finish(); });
}
