#pragma once
// The two actions a unit's queue runs to change its cell: a walk along a path, cell by cell, and a
// teleport straight to the destination. Each ends exactly once, also when its unit or cell is gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "units/UnitActionBase.h"

class HexCell;
class PathFindStruct;

class MoveAction : public UnitActionBase {
public:
    using WaypointCallback = std::function<void(MoveAction* action, int index)>;
    // Called with the blocked cell; the move ends when the function completes.
    using CollideFunction = std::function<void(HexCell* cell, std::function<void()> completion)>;
    using CellHandle = std::shared_ptr<MonoPointer<HexCell>>;

    MoveAction(Callback prepare, Callback finish, Callback stop, Callback finally,
               std::shared_ptr<MonoPointer<Unit>> master, CellHandle destination, WaypointCallback waypointChanged,
               std::string collideSelector, CollideFunction collideFunc,
               std::optional<std::vector<HexCell*>> customPath);

    WaypointCallback WaypointChangedCallback;
    CellHandle Destination;
    std::shared_ptr<PathFindStruct> PathFindResult;
    HexCell* UnitLastEnterCell = nullptr;
    std::optional<std::vector<HexCell*>> CustomPath;
    // Empty: no selector.
    std::string CollideSelector;
    CollideFunction CollideFunc;

    virtual CellHandle GetUnitNowCell(const std::shared_ptr<MonoPointer<Unit>>& unit) const;
    virtual void OnMoveOver();
    virtual void WaypointChanged(int index);
    void ChangePath(std::vector<HexCell*> newPath);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    Unit* Self() const;
    std::shared_ptr<MoveAction> Keep();
    void StartEvents(std::function<void()> next);
    void ReachWaypoint(int index);
    void AfterEnter(int index);
    void TestCollisionThenLeave(HexCell* cell);
    bool IsCollide(HexCell* cell) const;
    void Step();

    std::vector<platform::Vector3> m_positions;
    int m_stepIndex = 0;
    // This walk has taken the unit off a cell and owes it the glide to the next.
    bool m_isLeft = false;
};

class TeleportAction : public UnitActionBase {
public:
    using CellHandle = std::shared_ptr<MonoPointer<HexCell>>;

    TeleportAction(Callback prepare, Callback finish, Callback stop, Callback finally,
                   std::shared_ptr<MonoPointer<Unit>> master, CellHandle destination);

    CellHandle Destination;
    float TeleportDistance = 0;
    HexCell* UnitLastEnterCell = nullptr;

    virtual CellHandle GetUnitNowCell(const std::shared_ptr<MonoPointer<Unit>>& unit) const;
    virtual void OnTeleportOver();
    void FinishTeleport();

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    Unit* Self() const;
    // Ends the action when its unit vanished; a stopped teleport has ended already.
    void EndWithoutUnit();
};
