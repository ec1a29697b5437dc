#pragma once
// A first-in first-out queue of actions in which only the head runs; when the head ends in any way
// it leaves the queue and the next one starts, inside the call that ended it.
#include <memory>
#include <type_traits>
#include <vector>

#include "core/ActionBase.h"

class ActionContainer {
public:
    ActionContainer() = default;
    ActionContainer(const ActionContainer&) = delete;
    ActionContainer& operator=(const ActionContainer&) = delete;
    ~ActionContainer();

    std::vector<std::shared_ptr<ActionBase>> ActionList;

    void AddAction(std::shared_ptr<ActionBase> action);
    // Puts the action right behind the anchor (at the end when the anchor is not queued).
    void InsertActionAfter(const ActionBase* anchor, std::shared_ptr<ActionBase> action);
    ActionBase* ExecuteNext();
    void OnActionDestroyed(ActionBase* action);
    void StopAction(int idx);
    void StopAction(ActionBase* action);
    void RemoveAction(ActionBase* action);
    void Clear();

    // The head when it is a T, else none.
    template <class T>
    T* CurrentAction() const {
        if (ActionList.empty()) return nullptr;
        return dynamic_cast<T*>(ActionList.front().get());
    }

private:
    int IndexOf(const ActionBase* action) const;
    void Detach(ActionBase* action);
    void Attach(ActionBase* action);
};
