#pragma once
// Small tasks that note what the runtime asks of them, for the runtime's tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Composites.h"
#include "platform/bt/Task.h"

namespace bt_test {

using platform::bt::TaskStatus;

// Answers its updates from a script; the last answer repeats. Notes start, update and end.
class Scripted : public platform::bt::Action {
public:
    Scripted(std::vector<std::string>* log, std::string name, std::vector<TaskStatus> answers)
        : m_log(log), m_name(std::move(name)), m_answers(std::move(answers)) {}
    std::function<void()> DuringUpdate;
    void OnStart() override { Note("start"); }
    TaskStatus OnUpdate() override {
        Note("update");
        if (DuringUpdate) DuringUpdate();
        const TaskStatus s = m_answers.empty() ? TaskStatus::Success : m_answers[std::min(m_step, m_answers.size() - 1)];
        ++m_step;
        return s;
    }
    // The script goes on across runs, so a repeated task can answer differently each run.
    void OnEnd() override { Note("end"); }

private:
    void Note(const std::string& what) {
        if (m_log) m_log->push_back(m_name + ":" + what);
    }
    std::vector<std::string>* m_log;
    std::string m_name;
    std::vector<TaskStatus> m_answers;
    std::size_t m_step = 0;
};

// A conditional whose answer the test sets.
class Switch : public platform::bt::Conditional {
public:
    explicit Switch(const bool* on) : m_on(on) {}
    TaskStatus OnUpdate() override { return *m_on ? TaskStatus::Success : TaskStatus::Failure; }

private:
    const bool* m_on;
};

// Runs its child once and keeps the child's result.
class Probe : public platform::bt::Decorator {
public:
    TaskStatus Seen = TaskStatus::Inactive;
    bool CanExecute() const override { return Seen == TaskStatus::Inactive; }
    void OnChildExecuted(TaskStatus s) override { Seen = s; }
};

template <class P, class... C>
std::unique_ptr<P> Parent(std::unique_ptr<C>... children) {
    auto p = std::make_unique<P>();
    (p->Children.push_back(std::move(children)), ...);
    return p;
}

inline std::unique_ptr<Scripted> Leaf(std::vector<std::string>* log, std::string name,
                                      std::vector<TaskStatus> answers) {
    return std::make_unique<Scripted>(log, std::move(name), std::move(answers));
}

}  // namespace bt_test
