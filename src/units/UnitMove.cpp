// Ordering a unit to walk or teleport: both go through its action queue, so moves ordered for one
// unit run one after another.
#include "battlefield/HexCell.h"
#include "units/MoveAction.h"
#include "units/Speed.h"
#include "units/Unit.h"

void Unit::Move(HexCell* target, ActionBase::Callback callback, const std::string& collideSelector,
                CollideFunction collideFunc, std::optional<std::vector<HexCell*>> customPath) {
    // A teleporting unit takes the other action; the collision arguments and the custom path are
    // dropped.
    if (MoveType == EUnitMoveType::Teleport) return Teleport(target, std::move(callback));
    // Unit and target go in as handles, since the action may wait in the queue; a null target
    // becomes a null handle.
    ActionContainer.AddAction(std::make_shared<MoveAction>(nullptr, nullptr, nullptr, std::move(callback),
                                                           Pointer, target ? target->Pointer : nullptr, nullptr,
                                                           collideSelector, std::move(collideFunc),
                                                           std::move(customPath)));
}

void Unit::Teleport(HexCell* target, ActionBase::Callback callback) {
    ActionContainer.AddAction(std::make_shared<TeleportAction>(nullptr, nullptr, nullptr,
                                                               std::move(callback), Pointer,
                                                               target ? target->Pointer : nullptr));
}

// Looks only at the current action; moves still waiting in the queue stay there.
void Unit::StopMoveAction() {
    if (auto* move = ActionContainer.CurrentAction<MoveAction>()) return ActionContainer.StopAction(move);
    if (auto* teleport = ActionContainer.CurrentAction<TeleportAction>()) ActionContainer.StopAction(teleport);
}

void Unit::SetCanMove(bool isCan) {
    if (isCan) return RemoveProperty("IsCannotMove");
    // The ban goes on before the stop, so whatever the end of the move sets off already finds it.
    AddProperty("IsCannotMove", true);
    StopMoveAction();
}

bool Unit::GetCanMove() const {
    // Asked for every unit a filter sees; the names are longer than a string holds without a block.
    static const std::string forced = "IsForcedMovement", cannotTeleport = "IsCannotTeleport",
                             cannotMove = "IsCannotMove";
    bool hasSpeed = UnitSpeed && !UnitSpeed->IsExhausted();
    // Forced movement makes up for missing or exhausted speed but lifts no ban: the property for
    // the unit's move type still gives false.
    if (!hasSpeed && !IsPropertyExist(forced)) return false;
    return !IsPropertyExist(MoveType == EUnitMoveType::Teleport ? cannotTeleport : cannotMove);
}

void Unit::ChangeMovingPathNow(std::vector<HexCell*> newPath) {
    // Does nothing unless a walk is the current action.
    if (auto* move = ActionContainer.CurrentAction<MoveAction>()) move->ChangePath(std::move(newPath));
}

// A teleport does not count as moving here.
bool Unit::IsNowMoving() const { return ActionContainer.CurrentAction<MoveAction>() != nullptr; }
