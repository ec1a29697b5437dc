// Stepping off and onto cells: the cell slots, the look on the cell, the view radius, and the events
// cards, buffs and world enhancements react to (cells, tactical locations, nearby units, attack ranges).
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/StepsInOrder.h"
#include "data/MyBool.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "platform/text/Format.h"
#include "units/HealthBar.h"
#include "units/Unit.h"
#include "units/UnitEventPair.h"
#include "units/UnitManager.h"

namespace {
using Step = std::function<void()>;
using unit_events::RaisePair;

void Run(const Step& call) {
    if (call) call();
}

// Does nothing for a unit whose bar is absent or is not a HealthBar.
void ShowHealthText(Unit& unit, bool isShow) {
    if (auto* bar = dynamic_cast<HealthBar*>(unit.UIHealthBar)) bar->ShowHPText(isShow);
}

void PlayOn(Unit& unit, const std::shared_ptr<SFXPlayer>& sfx) {
    if (sfx) sfx->Play(unit.gameObject());
}

// Stricter than a test for existence: a unit that still exists but is dead fails as well.
bool IsAlive(const Unit::UnitHandle& handle) { return handle && handle->Target && !handle->Target->IsDead(); }


// A missing row or flag counts as no. The word becomes part of an event name in RadiusEvents, so
// changing it would break whatever listens for that name.
const char* ShipWord(const Unit& u) { return MyBool::IsTrue(u.ConfigLine ? u.ConfigLine->IsShip : nullptr) ? "IsShip" : "IsNotShip"; }
const char* TrapWord(const Unit& u) { return MyBool::IsTrue(u.ConfigLine ? u.ConfigLine->IsTrap : nullptr) ? "IsTrap" : "IsNotTrap"; }
std::string RowID(const Unit& u) { return u.ConfigLine ? u.ConfigLine->ID : std::string(); }

// One mutual quadruple: A's pair about B, then B's pair about A. A dead end skips what is left.
void Quadruple(const Unit::UnitHandle& a, const Unit::UnitHandle& b, std::string nameA, std::string nameB,
               Step next) {
    // The next step runs even when the pair is skipped, otherwise one dead unit would halt the
    // events for all others.
    if (!IsAlive(a) || !IsAlive(b)) return Run(next);
    RaisePair(a->Target, nameA, std::any(b), [a, b, nameB, next] {
        // A's events may have killed or removed either unit, so both are tested again before B's
        // pair.
        if (!IsAlive(a) || !IsAlive(b)) return Run(next);
        RaisePair(b->Target, nameB, std::any(a), next);
    });
}

// Both units must be alive, different and on a cell, since the distance between them is measured
// afterwards.
bool IsMeetable(const Unit::UnitHandle& a, Unit* b) {
    return IsAlive(a) && b && b != a->Target && b->Pointer && !b->IsDead() && a->Target->Cell && b->Cell;
}

void RadiusEvents(const Unit::UnitHandle& a, Step done) {
    // A copy, because the events can add or remove units while the chain runs. Units that join
    // meanwhile are not visited.
    auto others = std::make_shared<std::vector<Unit*>>(UnitManager::Instance().AllUnits);
    RunStepsInOrder(
        others->size(),
        [a, others](std::size_t i, Step next) {
            Unit* other = (*others)[i];
            // Tested when the other unit's turn comes, not up front, as earlier events may have
            // killed or moved either one.
            if (!IsMeetable(a, other)) return Run(next);
            Unit& self = *a->Target;
            Unit::UnitHandle b = other->Pointer;
            int d = CellManager::GetDirectDistance(self.Cell, other->Cell);
            // Decided once from the entering unit's view and used for both sides' names.
            bool isFriend = self.IsFriend(other);
            // The distance is part of the name, so a listener hears exactly one distance. For a
            // friend three cells away the first name ends in |3, the second adds the ship and trap
            // words, and the third the row ID.
            std::string baseA = ToString(isFriend ? EBuffEventsName::OnUnitEnterFriendRadius
                                                  : EBuffEventsName::OnUnitEnterEnemyRadius);
            std::string baseB = ToString(isFriend ? EBuffEventsName::OnFriendEnterUnitRadius
                                                  : EBuffEventsName::OnEnemyEnterUnitRadius);
            // Each name describes the other unit.
            std::vector<std::pair<std::string, std::string>> names{
                {fmt::format("{0}|{1}", baseA, d), fmt::format("{0}|{1}", baseB, d)},
                {fmt::format("{0}|{1}|{2}|{3}", baseA, d, ShipWord(*other), TrapWord(*other)),
                 fmt::format("{0}|{1}|{2}|{3}", baseB, d, ShipWord(self), TrapWord(self))},
                {fmt::format("{0}|{1}|{2}", baseA, d, RowID(*other)), fmt::format("{0}|{1}|{2}", baseB, d, RowID(self))},
            };
            // The three name pairs run one after the other, and only then does the outer chain
            // move to the next unit. All names were built before the first event, so they keep the
            // distance measured on arrival.
            RunStepsInOrder(
                names.size(),
                [a, b, names](std::size_t q, Step nextQuad) {
                    Quadruple(a, b, names[q].first, names[q].second, std::move(nextQuad));
                },
                std::move(next));
        },
        std::move(done));
}

void AttackRangeEvents(const Unit::UnitHandle& a, Step done) {
    auto others = std::make_shared<std::vector<Unit*>>(UnitManager::Instance().AllUnits);
    RunStepsInOrder(
        others->size(),
        [a, others](std::size_t i, Step next) {
            Unit* other = (*others)[i];
            // Attack points are ignored, so a unit that has spent its points still counts as
            // threatening its surroundings.
            if (!IsMeetable(a, other) || !a->Target->IsInAnotherAttackCells(other, true)) return Run(next);
            Quadruple(a, other->Pointer, ToString(EBuffEventsName::OnUnitEnterAnotherAttackRange),
                      ToString(EBuffEventsName::OnAnotherEnterUnitAttackRange), std::move(next));
        },
        std::move(done));
}

// The arrival pair, then the tactical-location pair when the cell is one; the callback in any case.
void ArrivalEvents(Unit* unit, HexCell* cell, EBuffEventsName first, EBuffEventsName tactical, Step callback) {
    Unit::UnitHandle handle = unit->Pointer;
    std::any cellArg = cell ? std::any(cell->Pointer) : std::any();
    // Read before the first event, so the second pair depends on what the cell was on arrival.
    bool isTactical = cell && cell->IsTacticalLocation;
    RaisePair(unit, ToString(first), cellArg, [handle, cellArg, isTactical, tactical, callback] {
        // If the first pair removed the unit, the tactical event is dropped but the callback still
        // runs.
        if (!isTactical || !handle || !handle->Target) return Run(callback);
        RaisePair(handle->Target, ToString(tactical), cellArg, callback);
    });
}
}  // namespace

void Unit::LeaveCell(std::function<void()> callback) {
    HexCell* cell = Cell;
    // A unit that stands on no cell has nothing to leave: no events are raised and the caller
    // continues at once.
    if (!cell) return Run(callback);
    DisactiveOutline();
    HideBuffInfoAsideUnit();
    ShowHealthText(*this, false);
    HighlightAttackRange(false);
    HideCellImage();
    bool isTactical = cell->IsTacticalLocation;
    if (isTactical && ConfigLine) PlayOn(*this, ConfigLine->LeaveTacticalLocationSFX);

    UnitHandle handle = Pointer;
    std::any cellArg = std::any(cell->Pointer);
    // The slot is emptied only after the leaving events, so their listeners still find the unit on
    // its cell. Doing it earlier would take the cell from them.
    auto takeOff = [handle, callback] {
        if (handle && handle->Target) handle->Target->ChangeCellInstantly(nullptr);
        Run(callback);
    };
    RaisePair(this, ToString(EBuffEventsName::OnUnitLeaveCell), cellArg, [handle, cellArg, isTactical, takeOff] {
        // Ordinary cells go straight to the removal, and so does a unit that vanished, for which
        // only the callback remains.
        if (!isTactical || !handle || !handle->Target) return takeOff();
        RaisePair(handle->Target, ToString(EBuffEventsName::OnUnitLeaveTacticalLocation), cellArg, takeOff);
    });
}

void Unit::EnterCell(HexCell* target, std::function<void()> callback, bool isMoveUnitLocation) {
    bool isHovered = target && target->IsPointerHoveringThisCell;
    ShowHealthText(*this, isHovered);
    // On a different cell both slots are updated. When the unit already holds this cell, it is
    // just entered into the slot again.
    if (Cell != target) ChangeCellInstantly(target);
    else if (target) target->SetUnit(this);
    // Optional, because a caller may place the unit itself, as with ChangeCell, which passes
    // false.
    if (isMoveUnitLocation && target) transform()->SetPosition(target->Position());
    HighlightAttackRange(isHovered);
    RefreshViewRadius();
    ShowCellImage();
    bool isTactical = target && target->IsTacticalLocation;
    if (isTactical && ConfigLine) PlayOn(*this, ConfigLine->EnterTacticalLocationSFX);

    UnitHandle handle = Pointer;
    // Runs after the cell's own events: first the radius events for all units, then the attack
    // ranges, then the callback. A unit that died but still exists passes through too, with each
    // meeting skipped by IsMeetable.
    auto nearby = [handle, callback] {
        if (!handle || !handle->Target) return Run(callback);
        RadiusEvents(handle, [handle, callback] {
            if (!handle || !handle->Target) return Run(callback);
            AttackRangeEvents(handle, callback);
        });
    };
    std::any cellArg = target ? std::any(target->Pointer) : std::any();
    // By now slot, look and view radius are up to date, so listeners see the unit as fully
    // arrived. The tactical location comes second and the nearby units last.
    RaisePair(this, ToString(EBuffEventsName::OnUnitEnterCell), cellArg, [handle, cellArg, isTactical, nearby] {
        if (!isTactical || !IsAlive(handle)) return nearby();
        RaisePair(handle->Target, ToString(EBuffEventsName::OnUnitEnterTacticalLocation), cellArg, nearby);
    });
}

void Unit::FinishMove(std::shared_ptr<MonoPointer<HexCell>> destination, bool isPlayFinishMoveSFX,
                      std::function<void()> callback) {
    if (ConfigLine) {
        if (isPlayFinishMoveSFX) PlayOn(*this, ConfigLine->FinishMoveSFX);
        // The moving sound is stopped even when no finishing sound is wanted, otherwise it could
        // go on after the move.
        if (ConfigLine->MovingSFX) ConfigLine->MovingSFX->Stop(gameObject());
    }
    // Without a destination the finish event is still raised, with an empty cell argument and no
    // tactical event.
    HexCell* cell = destination ? destination->Target : nullptr;
    ArrivalEvents(this, cell, EBuffEventsName::OnUnitFinishMove, EBuffEventsName::OnUnitFinishMoveToTacticalLocation,
                  std::move(callback));
}

// Like FinishMove in its events, but with its own names and without touching any sound.
void Unit::FinishTeleport(std::shared_ptr<MonoPointer<HexCell>> destination, std::function<void()> callback) {
    HexCell* cell = destination ? destination->Target : nullptr;
    ArrivalEvents(this, cell, EBuffEventsName::OnUnitFinishTeleport,
                  EBuffEventsName::OnUnitFinishTeleportToTacticalLocation, std::move(callback));
}

void Unit::ChangeCell(HexCell* target, std::function<void()> callback) {
    UnitHandle handle = Pointer;
    // Entering waits for the whole chain of leaving events, so the old cell is already released
    // when the new one is taken.
    LeaveCell([handle, target, callback] {
        if (!handle || !handle->Target) return Run(callback);
        handle->Target->EnterCell(target, callback, false);
    });
}

void Unit::ChangeCellInstantly(HexCell* target) {
    // The old slot is emptied before the new one is filled. If both are the same cell, this order
    // leaves the unit registered, while the reverse would remove it.
    if (Cell) Cell->RemoveUnit(this);
    Cell = target;
    if (Cell) Cell->SetUnit(this);
}

bool Unit::IsInAnotherAttackCells(Unit* another, bool isIgnoreAttackPoint) const {
    if (!another || !Cell) return false;
    // Asks for the cells the other unit could attack and looks for this unit's cell among them, so
    // the answer is about being in its reach, not the other way round. A missing list counts as
    // no.
    auto cells = CellManager::Instance().GetPossibleAttackCells(another, isIgnoreAttackPoint, false);
    return cells && std::find(cells->begin(), cells->end(), Cell) != cells->end();
}
