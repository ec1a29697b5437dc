#pragma once
// A unit firing all its weapons at one cell: the plain attack the unit runs at once, and two queued
// forms of it.
#include <functional>
#include <memory>

#include "core/MonoPointer.h"
#include "units/UnitActionBase.h"

class HexCell;
class Unit;

class AttackAction {
public:
    AttackAction(std::shared_ptr<MonoPointer<Unit>> master, std::shared_ptr<MonoPointer<HexCell>> targetCell,
                 std::function<void()> finishFunc)
        : TargetCell(std::move(targetCell)), Master(std::move(master)), FinishFunc(std::move(finishFunc)) {}

    std::shared_ptr<MonoPointer<HexCell>> TargetCell;
    std::shared_ptr<MonoPointer<Unit>> Master;
    std::function<void()> FinishFunc;

    // Turns to the cell when the unit's row asks for it, then fires; FinishFunc runs once.
    void Execute();
};

// A queued action of a unit against one cell.
class CellActionBase : public UnitActionBase {
public:
    CellActionBase(Callback prepare, Callback finish, Callback stop, Callback finally,
                   std::shared_ptr<MonoPointer<Unit>> master, std::shared_ptr<MonoPointer<HexCell>> targetCell)
        : UnitActionBase(std::move(prepare), std::move(finish), std::move(stop), std::move(finally),
                         std::move(master)),
          TargetCell(std::move(targetCell)) {}

    std::shared_ptr<MonoPointer<HexCell>> TargetCell;

protected:
    void OnStop() override {}
};

// Queued attack; nothing creates one yet.
class AttackAction111 : public CellActionBase {
public:
    using CellActionBase::CellActionBase;

protected:
    void OnExecute() override;
};

// Queued return fire: always turns to the cell first; nothing creates one yet.
class DefendAction : public CellActionBase {
public:
    using CellActionBase::CellActionBase;

protected:
    void OnExecute() override;
};
