#pragma once
// A unit's jump to a cell, queued in its action list. The jump itself comes with the movement
// steps; until then the action ends as soon as it starts.
#include <memory>

#include "units/UnitActionBase.h"

class HexCell;

class TeleportAction : public UnitActionBase {
public:
    TeleportAction(Callback prepare, Callback finish, Callback stop, Callback finally,
                   std::shared_ptr<MonoPointer<Unit>> master, std::shared_ptr<MonoPointer<HexCell>> destination)
        : UnitActionBase(std::move(prepare), std::move(finish), std::move(stop), std::move(finally),
                         std::move(master)),
          Destination(std::move(destination)) {}

    std::shared_ptr<MonoPointer<HexCell>> Destination;
    // The hex distance from the unit's cell to the destination.
    float TeleportDistance = 0;

protected:
    void OnExecute() override { Finish(); }
};
