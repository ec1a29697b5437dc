#pragma once
// An action of one unit in its action queue; the unit may be gone by the time the action runs.
#include <memory>

#include "core/ActionBase.h"
#include "core/MonoPointer.h"

class Unit;

class UnitActionBase : public ActionBase {
public:
    UnitActionBase(Callback prepare, Callback finish, Callback stop, Callback finally,
                   std::shared_ptr<MonoPointer<Unit>> master)
        : ActionBase(std::move(prepare), std::move(finish), std::move(stop), std::move(finally)),
          Master(std::move(master)) {}

    std::shared_ptr<MonoPointer<Unit>> Master;
    bool IsStopped = false;

protected:
    void OnStop() override { IsStopped = true; }
};
