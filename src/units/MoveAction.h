#pragma once
// A unit's walk along a path, queued in its action list. The walk itself comes with the movement
// steps; until then the action ends as soon as it starts, having spent nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/PathFindStruct.h"
#include "units/UnitActionBase.h"

class HexCell;

class MoveAction : public UnitActionBase {
public:
    MoveAction(Callback prepare, Callback finish, Callback stop, Callback finally,
               std::shared_ptr<MonoPointer<Unit>> master, std::shared_ptr<MonoPointer<HexCell>> destination)
        : UnitActionBase(std::move(prepare), std::move(finish), std::move(stop), std::move(finally),
                         std::move(master)),
          Destination(std::move(destination)) {}

    std::shared_ptr<MonoPointer<HexCell>> Destination;
    // Its ReallyPathCost is what the walk has spent so far.
    std::shared_ptr<PathFindStruct> PathFindResult = std::make_shared<PathFindStruct>();
    std::optional<std::vector<HexCell*>> CustomPath;
    std::string CollideSelector;
    std::function<void(HexCell*, std::function<void()>)> CollideFunc;

protected:
    void OnExecute() override { Finish(); }
};
