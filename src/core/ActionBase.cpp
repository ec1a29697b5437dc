/*
 * Drives an action from preparation to its end: Finish and Stop run their own callbacks, then meet
 * in Finally, which notifies listeners once per execution.
 */
#include "core/ActionBase.h"

ActionBase::ActionBase(Callback prepare, Callback finish, Callback stop, Callback finally)
    : PrepareCallback(std::move(prepare)),
      FinishCallback(std::move(finish)),
      StopCallback(std::move(stop)),
      FinallyCallback(std::move(finally)) {}

void ActionBase::Execute() {
    if (PrepareCallback) PrepareCallback(this);
    // Set before OnExecute, so an action that ends inside it is not marked as running again
    // afterwards.
    IsExecuting = true;
    IsFinally = false;
    OnExecute();
}

void ActionBase::Finish() {
    auto keep = weak_from_this().lock();  // the container may drop its hold while we run
    if (FinishCallback) FinishCallback(this);
    Finally();
}

void ActionBase::Stop() {
    auto keep = weak_from_this().lock();
    OnStop();
    if (StopCallback) StopCallback(this);
    Finally();
}

void ActionBase::Finally() {
    if (IsFinally) return;
    auto keep = weak_from_this().lock();
    IsExecuting = false;
    // Set before the callbacks, so a nested Finally returns at once.
    IsFinally = true;
    if (FinallyCallback) FinallyCallback(this);
    EventOnDestroyed.Invoke(this);
    EventOnDestroyed.RemoveAllListener();
}
