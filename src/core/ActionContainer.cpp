/*
 * Runs queued actions in order, starting the next when the current one ends. Each queued action
 * carries a listener, and its final step reaches OnActionDestroyed, which drops it from the list
 * and executes the new head. Code that takes out a waiting action must also remove that listener,
 * or its later end would execute the head again.
 */
#include "core/ActionContainer.h"

ActionContainer::~ActionContainer() {
    // Actions may outlive the container (others hold them); they must not call back into it.
    for (auto& a : ActionList) Detach(a.get());
}

void ActionContainer::Detach(ActionBase* action) {
    action->EventOnDestroyed.RemoveListener(
        GameEventListenerKey::Of(this, &ActionContainer::OnActionDestroyed));
}

int ActionContainer::IndexOf(const ActionBase* action) const {
    for (size_t i = 0; i < ActionList.size(); ++i)
        if (ActionList[i].get() == action) return static_cast<int>(i);
    return -1;
}

void ActionContainer::Attach(ActionBase* action) {
    action->EventOnDestroyed.AddListener({GameEventListenerKey::Of(this, &ActionContainer::OnActionDestroyed),
                                          [this](ActionBase* const& a) { OnActionDestroyed(a); },
                                          {},
                                          false});
}

void ActionContainer::AddAction(std::shared_ptr<ActionBase> action) {
    ActionBase* raw = action.get();
    ActionList.push_back(std::move(action));
    // Attached before executing, so an action that ends within Execute is still reported.
    Attach(raw);
    if (ActionList.size() == 1) ExecuteNext();
}

// Inserting after A in [A, B] gives [A, X, B]. The new action is never the head, so nothing is
// started; an unknown anchor means adding at the end.
void ActionContainer::InsertActionAfter(const ActionBase* anchor, std::shared_ptr<ActionBase> action) {
    int idx = IndexOf(anchor);
    if (idx < 0) return AddAction(std::move(action));
    ActionBase* raw = action.get();
    ActionList.insert(ActionList.begin() + idx + 1, std::move(action));
    Attach(raw);
}

ActionBase* ActionContainer::ExecuteNext() {
    if (ActionList.empty()) return nullptr;
    // This copy holds the action through Execute, even if it ends there and leaves the list.
    auto head = ActionList.front();
    head->Execute();
    return head.get();
}

void ActionContainer::OnActionDestroyed(ActionBase* action) {
    int idx = IndexOf(action);
    std::shared_ptr<ActionBase> keep;
    if (idx >= 0) {
        keep = ActionList[static_cast<size_t>(idx)];
        ActionList.erase(ActionList.begin() + idx);
    }
    action->EventOnDestroyed.RemoveAllListener();
    ExecuteNext();
}

void ActionContainer::StopAction(int idx) {
    if (idx < 0 || idx >= static_cast<int>(ActionList.size())) return;
    // The head is not erased here: its Stop leads to OnActionDestroyed, which does that and starts
    // the next. A waiting action is dropped without its Stop or callbacks running.
    if (idx == 0) {
        auto head = ActionList.front();
        head->Stop();
        return;
    }
    auto action = ActionList[static_cast<size_t>(idx)];
    ActionList.erase(ActionList.begin() + idx);
    action->EventOnDestroyed.RemoveAllListener();
}

void ActionContainer::StopAction(ActionBase* action) {
    int idx = IndexOf(action);
    if (idx >= 0) StopAction(idx);
}

void ActionContainer::RemoveAction(ActionBase* action) {
    if (!action) return;
    if (action->IsExecuting) {
        StopAction(action);
        return;
    }
    int idx = IndexOf(action);
    if (idx < 0) return;
    // A removed action no longer reports to this queue, so ending it later cannot restart the head.
    Detach(action);
    ActionList.erase(ActionList.begin() + idx);
}

void ActionContainer::Clear() {
    // Going from back to front removes the waiting actions first, so stopping a running head finds
    // no successor to start.
    for (int i = static_cast<int>(ActionList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(ActionList.size())) continue;
        auto action = ActionList[static_cast<size_t>(i)];
        if (action->IsExecuting) {
            StopAction(action.get());
        } else {
            Detach(action.get());
            ActionList.erase(ActionList.begin() + i);
        }
    }
    ActionList.clear();
}
