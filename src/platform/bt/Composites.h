#pragma once
// The stock parents for authoring trees.
#include "platform/bt/Task.h"

namespace platform::bt {

// Runs children in order until one fails.
class Sequence : public Composite {
public:
    int CurrentChildIndex() const override { return m_index; }
    bool CanExecute() const override;
    void OnChildExecuted(TaskStatus childStatus) override;
    void OnConditionalAbort(int childIndex) override;
    // Success when no child failed, also without children.
    TaskStatus OverrideStatus(TaskStatus last) const override;
    void OnEnd() override;

private:
    int m_index = 0;
    TaskStatus m_last = TaskStatus::Inactive;
};

// Runs children in order until one succeeds.
class Selector : public Composite {
public:
    int CurrentChildIndex() const override { return m_index; }
    bool CanExecute() const override;
    void OnChildExecuted(TaskStatus childStatus) override;
    void OnConditionalAbort(int childIndex) override;
    // Failure when no child succeeded, also without children.
    TaskStatus OverrideStatus(TaskStatus last) const override;
    void OnEnd() override;

private:
    int m_index = 0;
    TaskStatus m_last = TaskStatus::Inactive;
};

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
