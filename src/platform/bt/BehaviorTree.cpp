/*
 * Runs a tree of tasks one step per frame. Tick calls Run on the root, Run passes parents to
 * RunParent, and that calls Run on the children. What is under way is kept in each task's
 * m_active, so the next tick walks back down to the running task. Task code may stop or restart
 * the tree, so m_generation changes with every start and end; Run and RunParent compare it after
 * callbacks such as OnUpdate and give up with nullopt if it moved. EndTask closes one task and its
 * routines, EndRun the whole run.
 */
#include "platform/bt/BehaviorTree.h"

#include <limits>
#include <vector>

#include "platform/engine/Time.h"

namespace platform::bt {

namespace {
// A parent that keeps asking for a child without ever finishing would hang the frame.
constexpr int MaxChildRunsPerTick = 1000;
}  // namespace

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Inactive: return "Inactive";
        case TaskStatus::Running: return "Running";
        case TaskStatus::Success: return "Success";
        case TaskStatus::Failure: return "Failure";
    }
    return "?";
}

RoutineHandle Task::StartTaskRoutine(const std::string& name, Routine routine) {
    return m_owner ? m_owner->StartTaskRoutine(this, name, std::move(routine)) : RoutineHandle{};
}

void Task::StopTaskRoutine(const std::string& name) {
    if (m_owner) m_owner->StopTaskRoutine(this, name);
}

namespace {
void Adopt(Task& task, BehaviorTree* tree, void (*set)(Task&, BehaviorTree*)) {
    set(task, tree);
    if (auto* parent = dynamic_cast<ParentTask*>(&task))
        for (auto& child : parent->Children)
            if (child) Adopt(*child, tree, set);
}
}  // namespace

void BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
    // Ends the old run while its tasks still exist: m_routines and m_answers are keyed by their
    // addresses.
    if (m_running) EndRun(false);
    m_root = std::move(root);
    if (m_root) Adopt(*m_root, this, [](Task& t, BehaviorTree* tree) { t.m_owner = tree; });
}

void BehaviorTree::EnableBehavior() {
    if (m_running) {
        m_paused = false;
        HoldTaskRoutines(false);
        return;
    }
    m_running = true;
    m_paused = false;
    ++m_generation;
    m_startFrame = Time::frameCount();
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (!m_running) return;
    // Pausing leaves m_active, the answers and m_generation as they are, so the run goes on where
    // it stood and a tick already in progress is not cut short.
    if (pause) {
        // The tasks' steps wait with the tree: a paused side grades and plays nothing.
        m_paused = true;
        HoldTaskRoutines(true);
        return;
    }
    EndRun(true);
}

SharedVariable* BehaviorTree::GetVariable(const std::string& name) const {
    auto it = m_variables.find(name);
    return it == m_variables.end() ? nullptr : it->second.get();
}

// A null variable is stored too and reads as unknown. A pointer from GetVariable is good only
// while the stored variable lives.
void BehaviorTree::SetVariable(const std::string& name, std::shared_ptr<SharedVariable> variable) {
    if (variable) variable->Name = name;
    m_variables[name] = std::move(variable);
}

void BehaviorTree::Tick() {
    if (!m_running || m_paused || !m_root) return;
    // A run started during this frame waits for the next one.
    if (Time::frameCount() == m_startFrame) return;
    const unsigned generation = m_generation;
    auto result = Run(*m_root);
    if (!result || Stale(generation)) return;
    if (*result != TaskStatus::Running) EndRun(true);
}

void BehaviorTree::OnDisable() {
    if (m_running) EndRun(false);
}

std::optional<TaskStatus> BehaviorTree::Run(Task& task) {
    const unsigned generation = m_generation;
    // m_active stays set while a task returns Running, so OnStart comes once per run of the task,
    // not per tick.
    if (!task.m_active) {
        task.m_active = true;
        task.OnStart();
        if (Stale(generation)) return std::nullopt;
    }
    if (auto* parent = dynamic_cast<ParentTask*>(&task)) return RunParent(*parent);
    const TaskStatus status = task.OnUpdate();
    if (Stale(generation)) return std::nullopt;
    if (status == TaskStatus::Running) return status;
    EndTask(task);
    if (Stale(generation)) return std::nullopt;
    // Kept only after the stale check, so an answer from an ended run cannot enter the next one.
    if (dynamic_cast<Conditional*>(&task)) m_answers[&task] = status;
    return status;
}

std::optional<TaskStatus> BehaviorTree::RunParent(ParentTask& parent) {
    const unsigned generation = m_generation;
    if (auto* composite = dynamic_cast<Composite*>(&parent); composite && composite->Abort == AbortType::Self) {
        CheckAbort(*composite);
        if (Stale(generation)) return std::nullopt;
    }
    TaskStatus last = TaskStatus::Inactive;
    if (auto it = m_answers.find(&parent); it != m_answers.end()) last = it->second;
    bool ranOne = false;
    for (int guard = 0; guard < MaxChildRunsPerTick; ++guard) {
        const int count = static_cast<int>(parent.Children.size());
        int index = parent.CurrentChildIndex();
        // An active child is resumed without asking CanExecute, since the parent has not yet heard
        // its result.
        const bool resuming = index >= 0 && index < count && parent.Children[index]->m_active;
        if (!resuming) {
            if (!parent.CanExecute()) {
                const TaskStatus result = parent.OverrideStatus(last);
                EndTask(parent);
                if (Stale(generation)) return std::nullopt;
                return result;
            }
            // Comes after CanExecute, so a parent whose last child has just finished ends in this
            // tick instead of the next.
            if (ranOne && parent.RunsOneChildPerTick()) break;
            index = parent.CurrentChildIndex();
            if (index < 0 || index >= count) break;
        }
        auto status = Run(*parent.Children[index]);
        if (!status) return std::nullopt;
        if (*status == TaskStatus::Running) return status;
        parent.OnChildExecuted(*status);
        if (Stale(generation)) return std::nullopt;
        last = *status;
        ranOne = true;
    }
    // The last child's result is needed when the parent finishes on a later tick.
    m_answers[&parent] = last;
    return TaskStatus::Running;
}

// Asks the conditionals before the running child again. If the first child answered Success and
// now answers Failure while the second runs, the second is ended and OnConditionalAbort(0) is
// called. An unchanged or Running answer does nothing. True means that an abort happened or the
// run went stale.
bool BehaviorTree::CheckAbort(Composite& composite) {
    const int count = static_cast<int>(composite.Children.size());
    int running = -1;
    for (int i = 0; i < count; ++i)
        if (composite.Children[i]->m_active) running = i;
    if (running <= 0) return false;
    const unsigned generation = m_generation;
    for (int j = 0; j < running; ++j) {
        Task& child = *composite.Children[j];
        auto answer = m_answers.find(&child);
        if (!dynamic_cast<Conditional*>(&child) || answer == m_answers.end()) continue;
        child.m_active = true;
        child.OnStart();
        if (Stale(generation)) return true;
        const TaskStatus now = child.OnUpdate();
        if (Stale(generation)) return true;
        EndTask(child);
        // Ending the run clears m_answers and leaves the iterator dangling, so answer may be read
        // only after this check.
        if (Stale(generation)) return true;
        if (now == TaskStatus::Running || now == answer->second) continue;
        // Erased before EndActive, whose OnEnd calls may end the run and clear the map.
        m_answers.erase(answer);
        EndActive(*composite.Children[running]);
        if (Stale(generation)) return true;
        composite.OnConditionalAbort(j);
        return true;
    }
    return false;
}

void BehaviorTree::EndTask(Task& task) {
    // Cleared before OnEnd: if OnEnd stops the tree, EndActive must not end this task a second
    // time.
    task.m_active = false;
    // Answers of a finished parent's children belong to that run only.
    if (auto* parent = dynamic_cast<ParentTask*>(&task)) {
        m_answers.erase(&task);
        for (auto& child : parent->Children) m_answers.erase(child.get());
    }
    task.OnEnd();
    StopTaskRoutines(&task);
}

void BehaviorTree::EndActive(Task& task) {
    if (auto* parent = dynamic_cast<ParentTask*>(&task))
        for (auto& child : parent->Children)
            if (child) EndActive(*child);
    if (task.m_active) EndTask(task);
}

void BehaviorTree::EndRun(bool report) {
    // The state is closed before EndActive calls any OnEnd: a DisableBehavior from there returns
    // at once, and a tick in progress sees the new generation.
    m_running = false;
    m_paused = false;
    ++m_generation;
    if (m_root) EndActive(*m_root);
    auto routines = std::move(m_routines);
    m_routines.clear();
    m_heldFrames.clear();
    for (auto& [key, handle] : routines) StopCoroutine(handle);
    m_answers.clear();
    // Last, so the handler can start a new run without it being cleared here.
    if (report && OnBehaviorEnd) OnBehaviorEnd(this);
}

void BehaviorTree::HoldTaskRoutines(bool hold) {
    // A routine is resumed from its state's first frame on; a held one's lies beyond every frame
    // until the tree goes on, when it takes back its own.
    for (auto& [key, handle] : m_routines) {
        std::shared_ptr<RoutineState> state = handle.State();
        if (!state) continue;
        if (hold) {
            // emplace keeps the first value, so a second pause does not overwrite the real frame
            // with the maximum.
            m_heldFrames.emplace(key, state->frame);
            state->frame = std::numeric_limits<long long>::max();
        } else if (auto it = m_heldFrames.find(key); it != m_heldFrames.end()) {
            state->frame = it->second;
        }
    }
    if (!hold) m_heldFrames.clear();
}

// A routine of the same task and name is stopped first. One that finishes before its first wait is
// not stored, and a task that is not active cannot keep a routine.
RoutineHandle BehaviorTree::StartTaskRoutine(Task* task, const std::string& name, Routine routine) {
    StopTaskRoutine(task, name);
    const unsigned generation = m_generation;
    RoutineHandle handle = StartCoroutine(std::move(routine));
    // The routine may have ended its own task or tree before its first wait.
    if (Stale(generation) || !task->m_active) {
        StopCoroutine(handle);
        return handle;
    }
    if (handle.IsRunning()) m_routines[{task, name}] = handle;
    return handle;
}

void BehaviorTree::StopTaskRoutine(Task* task, const std::string& name) {
    auto it = m_routines.find({task, name});
    if (it == m_routines.end()) return;
    RoutineHandle handle = it->second;
    m_routines.erase(it);
    StopCoroutine(handle);
}

void BehaviorTree::StopTaskRoutines(Task* task) {
    // Collected first, because stopping may change m_routines while it is being walked.
    std::vector<RoutineHandle> stop;
    for (auto it = m_routines.begin(); it != m_routines.end();) {
        if (it->first.first == task) {
            stop.push_back(it->second);
            it = m_routines.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& handle : stop) StopCoroutine(handle);
}

}  // namespace platform::bt
