#pragma once
// The nodes of a behaviour tree. Leaves (actions and conditionals) start, update until they report
// Success or Failure, and end; parents decide which child runs next from the results they are told.
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/Parameter.h"
#include "platform/bt/TaskStatus.h"
#include "platform/engine/Routine.h"

namespace platform::bt {

class BehaviorTree;

class Task {
public:
    virtual ~Task() = default;

    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    // The parameters the tree file may set, by name and kind.
    virtual void DeclareParameters(ParameterSet&) {}

    BehaviorTree* Owner() const { return m_owner; }
    // The registered type name the task was built from.
    const std::string& TypeName() const { return m_typeName; }
    bool IsActive() const { return m_active; }

    // Routines hosted by the tree's object, known by name; a new one replaces a running one of the
    // same name. They stop with the task and with the tree.
    RoutineHandle StartTaskRoutine(const std::string& name, Routine routine);
    void StopTaskRoutine(const std::string& name);

private:
    friend class BehaviorTree;
    friend class TreeLoader;
    BehaviorTree* m_owner = nullptr;
    std::string m_typeName;
    bool m_active = false;
};

class Action : public Task {};

class Conditional : public Task {};

class ParentTask : public Task {
public:
    std::vector<std::unique_ptr<Task>> Children;
    // How many children the tree file may give; below 0 without limit.
    virtual int MaxChildren() const { return -1; }
    virtual int CurrentChildIndex() const = 0;
    virtual bool CanExecute() const = 0;
    virtual void OnChildExecuted(TaskStatus childStatus) = 0;
    // The result once no child may run, from the result of the last child that ran.
    virtual TaskStatus OverrideStatus(TaskStatus lastChildStatus) const { return lastChildStatus; }
    // A parent that may start its child again only on a later tick (repeaters).
    virtual bool RunsOneChildPerTick() const { return false; }
};

// Conditional aborts: with Self, an earlier conditional child whose answer changes while a later
// child runs ends that child and runs again from the conditional.
enum class AbortType { None, Self };

class Composite : public ParentTask {
public:
    AbortType Abort = AbortType::None;
    // Tells the composite where a conditional abort sends it.
    virtual void OnConditionalAbort(int childIndex) { (void)childIndex; }
};

class Decorator : public ParentTask {
public:
    int MaxChildren() const override { return 1; }
    int CurrentChildIndex() const override { return 0; }
};

}  // namespace platform::bt
