/*
 * Checks two containers: a queue that runs one action at a time and hands over from its head to
 * the next, and a linked list that callbacks may edit during a walk. The queue tests share one
 * log, to which every Step writes its callbacks and hooks under its own name, so the exact order
 * of events can be compared as one vector. Where a single operation matters, the log is cleared
 * just before it. The list tests read the values back through a walk and compare them with a
 * literal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ActionContainer.h"
#include "core/ChainList.h"

namespace {

// An action that records what happens to it and ends only when told.
class Step : public ActionBase {
public:
    // The base is built before m_name, so each callback takes its own copy of the name and only
    // then is the parameter moved from.
    Step(std::string name, std::vector<std::string>* log)
        : ActionBase([log, name](ActionBase*) { log->push_back(name + ":prepare"); },
                     [log, name](ActionBase*) { log->push_back(name + ":finish"); },
                     [log, name](ActionBase*) { log->push_back(name + ":stop"); },
                     [log, name](ActionBase*) { log->push_back(name + ":finally"); }),
          m_name(std::move(name)),
          m_log(log) {}

protected:
    // Returns without finishing, so the action stays the running head until a test ends it.
    void OnExecute() override { m_log->push_back(m_name + ":execute"); }
    void OnStop() override { m_log->push_back(m_name + ":onstop"); }

private:
    std::string m_name;
    // Not owned: the vector has to outlive every step that still logs to it.
    std::vector<std::string>* m_log;
};

struct ActionQueue : ::testing::Test {
    // Declared before the queue and therefore destroyed after it, so steps released with the queue
    // still have a live log.
    std::vector<std::string> log;
    ActionContainer queue;
    std::shared_ptr<Step> Make(const std::string& name) { return std::make_shared<Step>(name, &log); }
};

TEST_F(ActionQueue, TheNextActionStartsInsideTheFinishOfTheHead) {
    auto a = Make("a"), b = Make("b");
    queue.AddAction(a);
    queue.AddAction(b);
    // Adding to an empty queue starts the action inside AddAction; b finds a head in place and
    // only waits.
    EXPECT_EQ(log, (std::vector<std::string>{"a:prepare", "a:execute"}));
    EXPECT_TRUE(a->IsExecuting);
    EXPECT_EQ(queue.CurrentAction<Step>(), a.get());

    log.clear();
    a->Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"a:finish", "a:finally", "b:prepare", "b:execute"}));
    EXPECT_FALSE(a->IsExecuting);
    EXPECT_TRUE(a->IsFinally);

    log.clear();
    a->Finish();  // a second finish runs its callback but not the final step, and moves nothing on
    EXPECT_EQ(log, (std::vector<std::string>{"a:finish"}));
    // One entry left means that b is still queued: the repeated finish of a did not pop the new
    // head.
    EXPECT_EQ(queue.ActionList.size(), 1u);
    EXPECT_EQ(queue.CurrentAction<Step>(), b.get());
}

TEST_F(ActionQueue, StoppingAWaitingActionRunsNoneOfItsCallbacks) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    queue.AddAction(a);
    queue.AddAction(b);
    queue.AddAction(c);
    log.clear();
    // Index 1 is b, which leaves a and c; the indices 7 and -1 are out of range and change
    // nothing.
    queue.StopAction(1);
    queue.StopAction(7);
    queue.StopAction(-1);
    EXPECT_TRUE(log.empty());
    b->Finish();  // b no longer belongs to the queue: the head must not be restarted
    EXPECT_EQ(log, (std::vector<std::string>{"b:finish", "b:finally"}));
    log.clear();
    // Index 0 is the running action, so it gets the full stop sequence, and c starts next because
    // b is already gone.
    queue.StopAction(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:onstop", "a:stop", "a:finally", "c:prepare", "c:execute"}));
}

TEST_F(ActionQueue, ClearStopsTheHeadOnceAndStartsNothing) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    queue.AddAction(a);
    queue.AddAction(b);
    queue.AddAction(c);
    log.clear();
    // Unlike stopping index 0, clearing does not hand over: b and c are dropped without a log
    // entry.
    queue.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"a:onstop", "a:stop", "a:finally"}));
    EXPECT_TRUE(queue.ActionList.empty());
    EXPECT_EQ(queue.CurrentAction<Step>(), nullptr);
    log.clear();
    c->Finish();  // removed by the clear: it reports to no queue
    queue.AddAction(Make("d"));
    EXPECT_EQ(log, (std::vector<std::string>{"c:finish", "c:finally", "d:prepare", "d:execute"}));
}

TEST_F(ActionQueue, RemovingTheRunningActionStopsIt) {
    auto a = Make("a"), b = Make("b");
    queue.AddAction(a);
    queue.AddAction(b);
    log.clear();
    // b is still waiting and leaves silently, so nothing stands behind a when a is removed.
    queue.RemoveAction(b.get());
    EXPECT_TRUE(log.empty());
    queue.RemoveAction(a.get());
    EXPECT_EQ(log, (std::vector<std::string>{"a:onstop", "a:stop", "a:finally"}));
    EXPECT_TRUE(queue.ActionList.empty());
}

TEST_F(ActionQueue, AnActionMayEndWhileTheQueueDropsItsLastHold) {
    queue.AddAction(Make("a"));
    queue.AddAction(Make("b"));
    // The raw pointer owns nothing, so the action must be kept alive until its own Finish returns,
    // although the handover to b drops it from the queue.
    queue.CurrentAction<Step>()->Finish();  // the queue held the only reference
    EXPECT_EQ(log.back(), "b:execute");
}

// ---- linked list ----

std::vector<int> Values(ChainList<int>& list) {
    std::vector<int> out;
    list.Foreach([&](ChainListElement<int>* e, bool) {
        out.push_back(e->Value);
        return true;
    });
    return out;
}

TEST(ChainListOps, InsertsAndRemovesAtClampedPositions) {
    ChainList<int> list;
    EXPECT_TRUE(list.IsEmpty());
    // The list grows as 1 2, then 0 1 2, then 0 1 2 3, then -1 0 1 2 3, and the insert at index 2
    // puts 9 before 1.
    list.Add(1);
    list.Add(2);
    list.AddHead(0);
    list.Insert(5, 3);    // past the end appends
    list.Insert(-2, -1);  // before the start prepends
    list.Insert(2, 9);    // before the element at index 2
    EXPECT_EQ(Values(list), (std::vector<int>{-1, 0, 9, 1, 2, 3}));
    EXPECT_EQ(list.Count, 6);
    // Removal clamps as well: -1 takes the head (-1), 10 takes the tail (3), and index 1 of 0 9 1
    // 2 takes the 9.
    list.RemoveAtIndex(-1);
    list.RemoveAtIndex(10);
    list.RemoveAtIndex(1);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2}));
    // Drops 0 and 2, the two ends, so the node that remains must become both head and tail.
    list.RemoveAll([](int v) { return v % 2 == 0; });
    EXPECT_EQ(Values(list), (std::vector<int>{1}));
    EXPECT_EQ(list.Head, list.Tail);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Count, 0);
}

TEST(ChainListOps, WalksSurviveRemovalAndSeeAppendsAtTheTail) {
    ChainList<int> list;
    for (int i = 0; i < 5; ++i) list.Add(i);
    std::vector<std::pair<int, bool>> seen;
    list.Foreach([&](ChainListElement<int>* e, bool isLast) {
        seen.emplace_back(e->Value, isLast);
        if (e->Value == 1 || e->Value == 3) list.RemovePointer(e);  // the walk goes on from it
        if (e->Value == 4) list.Add(5);                             // extends the walk past the old tail
        return e->Value < 5;
    });
    // 4 is reported as last because the flag is taken before the callback appends 5, which is then
    // visited as the last one itself.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{
                        {0, false}, {1, false}, {2, false}, {3, false}, {4, true}, {5, true}}));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 2, 4, 5}));

    std::vector<int> back;
    list.InverseForeach([&](ChainListElement<int>* e, bool isFirst) {
        back.push_back(e->Value);
        if (isFirst) back.push_back(-1);
        // Each node is unlinked while the walk stands on it; the -1 marks where isFirst was true,
        // after 0.
        list.RemovePointer(e);
        return true;
    });
    EXPECT_EQ(back, (std::vector<int>{5, 4, 2, 0, -1}));
    EXPECT_TRUE(list.IsEmpty());

    for (int i = 0; i < 3; ++i) list.Add(i);
    int visits = 0;
    list.Foreach([&](ChainListElement<int>* e, bool) {
        ++visits;
        list.Clear();  // the current element stays readable; nothing follows it any more
        return e->Value == 0;
    });
    EXPECT_EQ(visits, 2);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ChainListOps, AWalkStopsWhenTheCallSaysSo) {
    ChainList<std::string> list;
    list.Add("a");
    list.Add("b");
    list.Add("c");
    int visits = 0;
    list.Foreach([&](ChainListElement<std::string>* e, bool) {
        ++visits;
        // False on "b" ends the walk, so "c" is not visited and the count stays at 2.
        return e->Value != "b";
    });
    EXPECT_EQ(visits, 2);
    list.Remove(list.Head->Next);
    EXPECT_EQ(list.Head->Value + list.Tail->Value, "ac");
}

}  // namespace
