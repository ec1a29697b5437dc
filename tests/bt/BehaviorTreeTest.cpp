/*
 * Drives behaviour trees frame by frame in a test world and checks what their tasks were asked to
 * do, in which order, and how often a run's end was reported. Scripted leaves and a coroutine task
 * write into one shared log, while the end callback counts finished runs. Each test sets a root,
 * enables the tree and advances frames, since enabling alone ticks nothing. A probe wrapped round
 * a composite or decorator keeps its result, which the end count does not show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bt/BtTestTasks.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Composites.h"
#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"

using namespace platform::bt;
using bt_test::Leaf;
using bt_test::Parent;
using bt_test::Scripted;

namespace {
constexpr TaskStatus R = TaskStatus::Running, S = TaskStatus::Success, F = TaskStatus::Failure;

class Trees : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        tree = platform::GameObject::Create("tree")->AddComponent<BehaviorTree>();
        // The callback writes to the fixture's counter, so a test can tell one reported end from
        // none or from two.
        tree->OnBehaviorEnd = [this](BehaviorTree*) { ++ends; };
    }
    BehaviorTree* tree = nullptr;
    int ends = 0;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(Trees, NeverStartsByItselfAndReportsACompletedRunOnce) {
    // The script answers Running on the first update and Success on the second, so the run needs
    // two ticks to complete. The three frames before enabling must use up none of it.
    tree->SetRoot(Leaf(&log, "a", {R, S}));
    Frames(3);
    EXPECT_TRUE(log.empty());
    tree->EnableBehavior();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update"}));
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tree->IsRunning());
    // Stopping an idle tree, after completion, reports nothing more.
    tree->DisableBehavior();
    Frames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(Trees, StopReportsTheEndOfARunningOrPausedRunAndAPauseReportsNothing) {
    tree->SetRoot(Leaf(&log, "a", {R}));
    tree->EnableBehavior();
    Frames(2);
    tree->DisableBehavior(true);
    EXPECT_TRUE(tree->IsPaused());
    EXPECT_EQ(ends, 0);
    // Taken as a baseline, so the checks below compare against what ran before the pause and not
    // against a fixed number of ticks.
    const auto updates = std::count(log.begin(), log.end(), "a:update");
    Frames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:update"), updates);
    // Enabling resumes the paused run where it was: no new start.
    tree->EnableBehavior();
    Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:update"), updates + 1);
    // Pausing and then stopping must still deliver the task's end and report the run once; the
    // further stop below finds nothing left to end.
    tree->DisableBehavior(true);
    tree->DisableBehavior();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.back(), "a:end");
    tree->DisableBehavior();
    EXPECT_EQ(ends, 1);
}

TEST_F(Trees, ATaskThatStopsAndRestartsItsOwnTreeDropsTheRestOfTheTick) {
    auto first = Leaf(&log, "a", {S});
    // The tree takes ownership of the task below, but the object stays where it is on the heap, so
    // this pointer remains usable while the root is in place.
    Scripted* a = first.get();
    tree->SetRoot(Parent<Sequence>(std::move(first), Leaf(&log, "b", {R})));
    bool restarted = false;
    // Runs inside the update of "a", before its answer is returned. The flag limits this to one
    // restart; without it the second run would update "a" again, restart again, and "b" would not
    // get its turn.
    a->DuringUpdate = [&] {
        if (restarted) return;
        restarted = true;
        tree->DisableBehavior();
        tree->EnableBehavior();
    };
    tree->EnableBehavior();
    Frame();
    // The one end comes from the stop inside the tick. The Success that "a" returns afterwards
    // belongs to the dropped run and must neither end the new one nor move it on to "b".
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(tree->IsRunning());
    // "b" never ran in the dropped tick; the new run starts from the root on the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:end"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:end", "a:start", "a:update", "a:end",
                                             "b:start", "b:update"}));
    EXPECT_EQ(ends, 1);
}

TEST_F(Trees, VariablesAreTypedAndParametersReadTheirVariableOrLiteral) {
    EXPECT_EQ(tree->GetVariable("n"), nullptr);
    tree->SetVariable("n", std::make_shared<SharedInt>(4));
    ASSERT_NE(tree->GetVariableAs<SharedInt>("n"), nullptr);
    EXPECT_EQ(tree->GetVariableAs<SharedInt>("n")->Value, 4);
    EXPECT_EQ(tree->GetVariableAs<SharedBool>("n"), nullptr);
    // The numbers are the literals to fall back on. 7 is hidden by the variable "n" holding 4, 9
    // has no variable name, and 3 is used because "s" holds a string and cannot be read as an int.
    SharedParam<int> bound(7), literal(9), wrongKind(3);
    bound.VariableName = "n";
    wrongKind.VariableName = "s";
    tree->SetVariable("s", std::make_shared<SharedString>("x"));
    EXPECT_EQ(bound.Get(tree), 4);
    EXPECT_EQ(literal.Get(tree), 9);
    EXPECT_EQ(wrongKind.Get(tree), 3);
    // Puts a new object under the same name. The parameter must then read 5, so it may not hold on
    // to the variable it found the first time.
    tree->SetVariable("n", std::make_shared<SharedInt>(5));
    EXPECT_EQ(bound.Get(tree), 5);
}

namespace {
// Counts the frames its routine lived through; the routine runs to its first wait at once.
class Walker : public Action {
public:
    // Must be set before the first update, because the routine writes through it without a check.
    std::vector<std::string>* Log = nullptr;
    bool Done = false;
    // Starts the routine on the first update of a run only; later updates just report whether the
    // test has set Done. OnEnd clears the flag so that another run would start a fresh routine.
    TaskStatus OnUpdate() override {
        if (!m_started) {
            m_started = true;
            StartTaskRoutine("walk", Walk());
        }
        return Done ? TaskStatus::Success : TaskStatus::Running;
    }
    void OnEnd() override { m_started = false; }

private:
    // Has no end of its own, so it stops only when the task or tree stops it. It logs before
    // waiting, which is why "step0" appears in the very tick that starts it.
    platform::Routine Walk() {
        for (int i = 0;; ++i) {
            Log->push_back("step" + std::to_string(i));
            co_await platform::NextFrame{};
        }
    }
    bool m_started = false;
};
}  // namespace

TEST_F(Trees, TaskRoutinesRunAtOnceAndStopWithTheirTaskOrTree) {
    // Both rounds use the same tree, the second replacing the root of the finished run. The first
    // ends the routine by letting its task succeed, the second by stopping the tree.
    for (bool stopTree : {false, true}) {
        log.clear();
        auto walker = std::make_unique<Walker>();
        Walker* w = walker.get();
        w->Log = &log;
        tree->SetRoot(std::move(walker));
        tree->EnableBehavior();
        Frame();
        EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
        Frames(2);
        // One step at the start and one for each of the two further frames: step0, step1, step2.
        ASSERT_EQ(log.size(), 3u);
        if (stopTree)
            tree->DisableBehavior();
        else
            w->Done = true;
        Frames(3);
        // The task ends in the tick before routines resume: its routine takes no further step.
        EXPECT_EQ(log.size(), 3u) << "stopTree " << stopTree;
        EXPECT_EQ(tree->RunningRoutineCount(), 0);
    }
}

struct ParentCase {
    const char* name;
    std::vector<TaskStatus> children;
    TaskStatus expected;
    // Tells a parent that stops early from one that runs all its children and happens to give the
    // same result.
    int childrenRun;
};

class Parents : public Trees, public ::testing::WithParamInterface<ParentCase> {};

// Any name not listed yields an Inverter, so a case for another kind of parent needs its own
// branch here.
std::unique_ptr<ParentTask> MakeParent(const std::string& name) {
    if (name == "Sequence") return std::make_unique<Sequence>();
    if (name == "Selector") return std::make_unique<Selector>();
    if (name == "Succeeder") return std::make_unique<Succeeder>();
    return std::make_unique<Inverter>();
}

TEST_P(Parents, GiveTheirResultFromTheChildrenThatRan) {
    const auto& c = GetParam();
    auto parent = MakeParent(c.name);
    for (std::size_t i = 0; i < c.children.size(); ++i)
        parent->Children.push_back(Leaf(&log, std::to_string(i), {c.children[i]}));
    // The probe sits above the parent under test and records the status it hands up.
    auto probe = Parent<bt_test::Probe>(std::move(parent));
    bt_test::Probe* seen = probe.get();
    tree->SetRoot(std::move(probe));
    tree->EnableBehavior();
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(seen->Seen, c.expected);
    // Each child has a one-answer script and notes one update when run. For the Sequence {S, F, S}
    // the second child fails, the third is not reached, and the count is 2.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with(":update"); }),
              c.childrenRun);
}
// With no children a Sequence succeeds and a Selector fails. The index goes into the test name
// because several cases share a parent name and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Bt, Parents,
    ::testing::Values(ParentCase{"Sequence", {S, F, S}, F, 2}, ParentCase{"Sequence", {S, S}, S, 2},
                      ParentCase{"Sequence", {}, S, 0}, ParentCase{"Selector", {F, S, F}, S, 2},
                      ParentCase{"Selector", {F, F}, F, 2}, ParentCase{"Selector", {}, F, 0},
                      ParentCase{"Succeeder", {F}, S, 1}, ParentCase{"Inverter", {S}, F, 1},
                      ParentCase{"Inverter", {F}, S, 1}),
    [](const auto& info) { return std::string(info.param.name) + std::to_string(info.index); });

TEST_F(Trees, RepeatUntilFailureRunsItsChildOncePerTickUntilItFails) {
    // The leaf's script carries on across its runs, so the three repeats see Success, Success and
    // then Failure.
    auto repeat = Parent<RepeatUntilFailure>(Leaf(&log, "a", {S, S, F}));
    auto probe = Parent<bt_test::Probe>(std::move(repeat));
    bt_test::Probe* seen = probe.get();
    tree->SetRoot(std::move(probe));
    tree->EnableBehavior();
    Frames(2);
    EXPECT_EQ(ends, 0);
    Frame();
    EXPECT_EQ(ends, 1);
    // The child's failure is what the repeat waits for, so it comes out as Success.
    EXPECT_EQ(seen->Seen, S);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:update"), 3);
}

TEST_F(Trees, AnEarlierConditionalThatChangesItsAnswerAbortsTheRunningChild) {
    bool on = false;
    auto selector = Parent<Selector>(std::make_unique<bt_test::Switch>(&on), Leaf(&log, "b", {R}));
    // Makes the selector ask its earlier conditional again while "b" is running. Without it the
    // switch would be read once, answer Failure, and turning it on later would change nothing.
    selector->Abort = AbortType::Self;
    auto probe = Parent<bt_test::Probe>(std::move(selector));
    bt_test::Probe* seen = probe.get();
    tree->SetRoot(std::move(probe));
    tree->EnableBehavior();
    Frames(3);
    EXPECT_EQ(ends, 0);
    on = true;
    Frame();
    // Within one frame the switch turns to Success, "b" is ended although it still answers
    // Running, and the selector succeeds.
    EXPECT_EQ(log.back(), "b:end");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(seen->Seen, S);
}

TEST_F(Trees, APausedTreesTaskRoutinesWaitWithItAndGoOnWhenItResumes) {
    auto walker = std::make_unique<Walker>();
    walker->Log = &log;
    tree->SetRoot(std::move(walker));
    tree->EnableBehavior();
    Frames(3);
    ASSERT_EQ(log.size(), 3u);
    tree->DisableBehavior(true);
    Frames(4);
    EXPECT_EQ(log.size(), 3u) << "a paused tree's step takes no step";
    EXPECT_EQ(tree->RunningRoutineCount(), 1) << "it waits, it is not stopped";
    tree->EnableBehavior();
    Frame();
    // The counter lives in the routine, so going on with step3 shows the same routine resumed; a
    // restarted one would have logged step0 again.
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1", "step2", "step3"})) << "on from where it waited";
    Frames(2);
    EXPECT_EQ(log.size(), 6u);
    // Stopped while paused, the step goes with the run.
    tree->DisableBehavior(true);
    tree->DisableBehavior();
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(tree->RunningRoutineCount(), 0);
}
