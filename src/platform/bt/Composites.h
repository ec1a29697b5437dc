#pragma once
// The stock parents for authoring trees.
#include "platform/bt/Task.h"

namespace platform::bt {

// Runs children in order until one returns Stop; then Stop, else the other result (also without
// children).
template <TaskStatus Stop>
class OrderedComposite : public Composite {
public:
    int CurrentChildIndex() const override { return m_index; }
    bool CanExecute() const override { return m_index < static_cast<int>(Children.size()) && m_last != Stop; }
    void OnChildExecuted(TaskStatus childStatus) override {
        m_last = childStatus;
        ++m_index;
    }
    void OnConditionalAbort(int childIndex) override {
        m_index = childIndex;
        m_last = TaskStatus::Inactive;
    }
    TaskStatus OverrideStatus(TaskStatus last) const override {
        constexpr TaskStatus other = Stop == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
        return last == Stop ? Stop : other;
    }
    void OnEnd() override {
        m_index = 0;
        m_last = TaskStatus::Inactive;
    }

private:
    int m_index = 0;
    TaskStatus m_last = TaskStatus::Inactive;
};

// Runs children in order until one fails.
class Sequence : public OrderedComposite<TaskStatus::Failure> {};

// Runs children in order until one succeeds.
class Selector : public OrderedComposite<TaskStatus::Success> {};

// Runs its child again, one run per tick, until it fails; then succeeds.
class RepeatUntilFailure : public Decorator {
public:
    bool CanExecute() const override { return m_last != TaskStatus::Failure; }
    void OnChildExecuted(TaskStatus childStatus) override { m_last = childStatus; }
    TaskStatus OverrideStatus(TaskStatus) const override { return TaskStatus::Success; }
    bool RunsOneChildPerTick() const override { return true; }
    void OnEnd() override { m_last = TaskStatus::Inactive; }

private:
    TaskStatus m_last = TaskStatus::Inactive;
};

// Runs its child once and succeeds whatever it returned.
class Succeeder : public Decorator {
public:
    bool CanExecute() const override { return !m_done; }
    void OnChildExecuted(TaskStatus) override { m_done = true; }
    TaskStatus OverrideStatus(TaskStatus) const override { return TaskStatus::Success; }
    void OnEnd() override { m_done = false; }

private:
    bool m_done = false;
};

// Runs its child once and turns Success into Failure and back.
class Inverter : public Decorator {
public:
    bool CanExecute() const override { return !m_done; }
    void OnChildExecuted(TaskStatus) override { m_done = true; }
    TaskStatus OverrideStatus(TaskStatus last) const override;
    void OnEnd() override { m_done = false; }

private:
    bool m_done = false;
};

}  // namespace platform::bt
