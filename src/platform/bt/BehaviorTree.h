#pragma once
// A behaviour tree on a scene object: its root task, its shared variables and its run. It never
// starts by itself; it ticks once per frame while running. Stopping reports the end of a running or
// paused run to the one end handler; pausing reports nothing. A task may stop or restart its own
// tree from inside a tick: the rest of that tick is dropped and a new run ticks from the next frame.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>

#include "platform/bt/SharedVariable.h"
#include "platform/bt/Task.h"
#include "platform/engine/Component.h"

namespace platform::bt {

class BehaviorTree : public Component {
public:
    void SetRoot(std::unique_ptr<Task> root);
    Task* Root() const { return m_root.get(); }

    // Starts from the root, or resumes a paused run.
    void EnableBehavior();
    // Stops the run and reports its end; with pause, holds it without report.
    void DisableBehavior(bool pause = false);
    bool IsRunning() const { return m_running && !m_paused; }
    bool IsPaused() const { return m_running && m_paused; }

    // Called once for every run that ends, by completion or by a stop.
    std::function<void(BehaviorTree*)> OnBehaviorEnd;

    // None when the name is unknown.
    SharedVariable* GetVariable(const std::string& name) const;
    // None when the name is unknown or holds another kind.
    template <class V>
    V* GetVariableAs(const std::string& name) const {
        return dynamic_cast<V*>(GetVariable(name));
    }
    // Stores the variable under the name, replacing what was there.
    void SetVariable(const std::string& name, std::shared_ptr<SharedVariable> variable);
    void ClearVariables() { m_variables.clear(); }

    // One step of the run; the engine calls it every frame.
    void Tick();

protected:
    void Update() override { Tick(); }
    // An object leaving the scene drops its run quietly: nobody is left to hear of it.
    void OnDisable() override;

private:
    friend class Task;
    RoutineHandle StartTaskRoutine(Task* task, const std::string& name, Routine routine);
    void StopTaskRoutine(Task* task, const std::string& name);
    void StopTaskRoutines(Task* task);
    // The tasks' steps wait with a paused tree: a paused side grades and plays nothing.
    void HoldTaskRoutines(bool hold);

    // nullopt when the tick was dropped because the run was stopped or restarted meanwhile.
    std::optional<TaskStatus> Run(Task& task);
    std::optional<TaskStatus> RunParent(ParentTask& parent);
    bool CheckAbort(Composite& composite);
    void EndTask(Task& task);
    void EndActive(Task& task);
    void EndRun(bool report);
    bool Stale(unsigned generation) const { return generation != m_generation; }

    std::unique_ptr<Task> m_root;
    std::map<std::string, std::shared_ptr<SharedVariable>> m_variables;
    std::map<std::pair<Task*, std::string>, RoutineHandle> m_routines;
    std::map<std::pair<Task*, std::string>, long long> m_heldFrames;
    // Last answers of conditional children, for aborts.
    std::map<Task*, TaskStatus> m_answers;
    bool m_running = false;
    bool m_paused = false;
    long long m_startFrame = -1;
    unsigned m_generation = 0;
    unsigned m_tickGeneration = 0;
};

template <class T>
T SharedParam<T>::Get(const BehaviorTree* tree) const {
    if (!VariableName.empty() && tree)
        if (auto* v = tree->GetVariableAs<SharedVariableOf<T>>(VariableName)) return v->Value;
    return Literal;
}

}  // namespace platform::bt
