#pragma once
// A long-running action for an ActionContainer: prepared and executed when it reaches the head,
// ended once by Finish or Stop, after which its final step tells the container to move on.
#include <functional>
#include <memory>

#include "core/GameEvent.h"

class ActionBase : public std::enable_shared_from_this<ActionBase> {
public:
    using Callback = std::function<void(ActionBase*)>;
    // Raised by the final step with the action; listeners run in the order added.
    using EventOnActionDestroyed = GameEvent<ActionBase*>;

    explicit ActionBase(Callback prepare = nullptr, Callback finish = nullptr, Callback stop = nullptr,
                        Callback finally = nullptr);
    virtual ~ActionBase() = default;

    Callback PrepareCallback;
    Callback FinishCallback;
    Callback StopCallback;
    Callback FinallyCallback;
    bool IsExecuting = false;
    bool IsFinally = false;
    EventOnActionDestroyed EventOnDestroyed;

    virtual void Execute();
    virtual void Stop();
    virtual void Finish();
    // Runs once per execution.
    virtual void Finally();

protected:
    virtual void OnExecute() = 0;
    virtual void OnStop() = 0;
};
