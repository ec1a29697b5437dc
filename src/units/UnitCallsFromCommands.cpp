// What the side commands ask of a unit before the selection and movement steps give it.
#include <memory>
#include <utility>

#include "battlefield/HexCell.h"
#include "units/MoveAction.h"
#include "units/TeleportAction.h"
#include "units/Unit.h"

bool Unit::SetSelect(Player*) {
    return true;
}

void Unit::SetDeselect(Player*) {}

void Unit::Move(HexCell* target, std::function<void(ActionBase*)> callback, const std::string& collideSelector,
                std::function<void(HexCell*, std::function<void()>)> collideFunc,
                std::optional<std::vector<HexCell*>> customPath) {
    auto destination = target ? target->Pointer : nullptr;
    if (MoveType == EUnitMoveType::Teleport) {
        ActionContainer.AddAction(std::make_shared<TeleportAction>(nullptr, nullptr, nullptr, std::move(callback),
                                                                   Pointer, std::move(destination)));
        return;
    }
    auto move = std::make_shared<MoveAction>(nullptr, nullptr, nullptr, std::move(callback), Pointer,
                                             std::move(destination));
    move->CustomPath = std::move(customPath);
    move->CollideSelector = collideSelector;
    move->CollideFunc = std::move(collideFunc);
    ActionContainer.AddAction(std::move(move));
}
