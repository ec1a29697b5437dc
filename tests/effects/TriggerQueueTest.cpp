/*
 * Drives the action queue behind Buff::TryTrigger, then checks how two kinds of event cell are
 * parsed and how event values turn into text. An action handed in while the queue is idle starts a
 * drain that finishes inside that same call. Actions handed in by a running one wait until it
 * returns and then go ahead of those already waiting. The queue tests read the result from a
 * shared vector to which the actions append their names, and they expect the queue to be idle when
 * they begin and when they end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataError.h"
#include "data/JsonStruct.h"
#include "data/MyString.h"
#include "data/cells/EventReduceStacks.h"
#include "data/cells/EventTriggerEffects.h"
#include "effects/Buff.h"
#include "effects/EBuffEventsName.h"
#include "platform/engine/Log.h"
#include "support/WorldFixture.h"

namespace {

using TriggerQueue = testing_support::WorldFixture;

// An action that records its name and then hands in the given ones.
std::function<void()> Record(std::vector<std::string>& order, std::string name,
                             std::vector<std::function<void()>> handIn = {}) {
    // The vector is held by reference, so it must outlive the action, even one that runs late. The
    // name and the nested actions are moved into the lambda, which is why a Record can be nested
    // in another Record's list without anything else keeping it alive.
    return [&order, name = std::move(name), handIn = std::move(handIn)] {
        order.push_back(name);
        for (const auto& action : handIn) Buff::TryTrigger(action);
    };
}

// A hands in B and C, and B hands in D while C is still waiting. D is placed before C, which gives
// A, B, D, C; a plain first-in, first-out queue would give A, B, C, D.
TEST_F(TriggerQueue, NestedActionsRunDepthFirstInsideTheIdleCall) {
    std::vector<std::string> order;
    Buff::TryTrigger(Record(order, "A", {Record(order, "B", {Record(order, "D")}), Record(order, "C")}));
    // Everything ran before TryTrigger returned: no frame was stepped.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "D", "C"}));
    EXPECT_EQ(Buff::QueuedTriggerCount(), 0u);
}

TEST_F(TriggerQueue, ActionsHandedInByOneActionKeepTheirOrderAndWaitForIt) {
    std::vector<std::string> order;
    Buff::TryTrigger([&] {
        Buff::TryTrigger(Record(order, "B"));
        Buff::TryTrigger(Record(order, "C"));
        // The count covers the running action as well as the waiting ones: A itself plus B and C
        // makes 3. The slot of A is given up only after it returns, so a nested call can tell that
        // a drain is under way.
        EXPECT_EQ(Buff::QueuedTriggerCount(), 3u);  // the running slot stays while A runs
        order.push_back("A ends");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"A ends", "B", "C"}));
}

TEST_F(TriggerQueue, ACallbackFiringAfterTheDrainStartsANewDrainAtOnce) {
    std::vector<std::string> order;
    // Declared outside the action so that it can be called after the drain that set it has ended.
    // By then the queue is idle, so the call runs its action and the nested one before it returns.
    std::function<void()> later;
    // The queue orders starts only: A returns without waiting for its later completion.
    Buff::TryTrigger([&] { later = [&] { Buff::TryTrigger(Record(order, "after", {Record(order, "nested")})); }; });
    Buff::TryTrigger(Record(order, "next"));
    EXPECT_EQ(order, (std::vector<std::string>{"next"}));
    later();
    EXPECT_EQ(order, (std::vector<std::string>{"next", "after", "nested"}));
    EXPECT_EQ(Buff::QueuedTriggerCount(), 0u);
}

TEST_F(TriggerQueue, AFailingActionIsReportedAndTheDrainGoesOn) {
    platform::Log::SetEcho(false);
    std::vector<std::string> order;
    std::vector<std::string> errors;
    // The handler refers to the local errors vector, so its id is kept to take it out again at the
    // end of the test.
    const int hook = platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) errors.push_back(line);
    });
    Buff::TryTrigger([&] {
        // The throwing action is queued ahead of the good one, so seeing "after" in the result
        // proves that the exception was caught for that action alone and did not unwind the drain.
        Buff::TryTrigger([] { throw std::runtime_error("row fx_broken has no target"); });
        Buff::TryTrigger(Record(order, "after"));
    });
    EXPECT_EQ(order, (std::vector<std::string>{"after"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("row fx_broken has no target"), std::string::npos) << errors[0];
    // The queue is idle again: a new action runs at once.
    Buff::TryTrigger(Record(order, "fresh"));
    EXPECT_EQ(order.back(), "fresh");
    platform::Log::RemoveHandler(hook);
}

struct RestCase {
    const char* cell;
    int stacks;
    int kept;
};

class ReduceStacks : public testing_support::WorldFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ReduceStacks, KeepsTheRestOfTheStacks) {
    // GetRest returns the stacks that remain, not the stacks that are lost.
    auto entry = EventReduceStacks::__Create(JsonStruct::Parse(GetParam().cell));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetRest(GetParam().stacks), GetParam().kept) << GetParam().cell;
}

// The result is cut to a whole number after the subtraction: 5 minus 50 % is 2.5 and gives 2, and
// 5 minus 2 % is 4.9 and gives 4. A third element of true makes a plain number a percentage. A
// text that is no number takes nothing, so 5 stays 5.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ReduceStacks,
    ::testing::Values(RestCase{R"(["OnUnitEnterPhase", "50%"])", 5, 2},  // 2.5 is truncated
                      RestCase{R"(["OnUnitEnterPhase", "1"])", 5, 4},
                      RestCase{R"(["OnUnitEnterPhase", "-2"])", 5, 7},   // a negative loss adds
                      RestCase{R"(["OnUnitEnterPhase", "2", true])", 5, 4},  // 2 % of 5 leaves 4.9
                      RestCase{R"(["OnUnitEnterPhase", "100%"])", 3, 0},
                      RestCase{R"(["OnUnitEnterPhase", "-50%"])", 4, 2},  // a percentage only ever takes
                      RestCase{R"(["OnUnitEnterPhase", "two"])", 5, 5}));

TEST(EventCells, ACellThatIsNoArrayGivesNoValue) {
    // A text, a number and an object are valid JSON, so it is the shape of the cell that leads to
    // the null result, not a parse failure.
    for (const char* cell : {R"("OnUnitDamaged")", "3", R"({"a": 1})"}) {
        EXPECT_EQ(EventReduceStacks::__Create(JsonStruct::Parse(cell)), nullptr) << cell;
        EXPECT_EQ(EventTriggerEffects::__Create(JsonStruct::Parse(cell)), nullptr) << cell;
    }
}

TEST(EventCells, TheElementCountDecidesSelectorFilterEffectsAndChecker) {
    struct Case {
        const char* cell;
        const char* selector;
        const char* filter;
        std::size_t arrays;
        const char* checker;
    };
    // Two elements are the name and the effects, and a third adds the checker. Four put selector
    // and filter before the effects, and a fifth adds the checker again. With one or six elements
    // the entry still exists and keeps its event name, but the other fields are not filled.
    const Case cases[] = {
        {R"(["OnUnitDamaged", [["fx_a"]]])", "", "", 1, ""},
        {R"(["OnUnitDamaged", [["fx_a"]], "chk"])", "", "", 1, "chk"},
        {R"(["OnUnitDamaged", "sel", "flt", [["fx_a"], ["fx_b"]]])", "sel", "flt", 2, ""},
        {R"(["OnUnitDamaged", "sel", "flt", [["fx_a"]], "chk"])", "sel", "flt", 1, "chk"},
        {R"(["OnUnitDamaged"])", "", "", 0, ""},
        {R"(["OnUnitDamaged", "sel", "flt", [["fx_a"]], "chk", "extra"])", "", "", 0, ""},
    };
    for (const auto& c : cases) {
        auto entry = EventTriggerEffects::__Create(JsonStruct::Parse(c.cell));
        ASSERT_TRUE(entry) << c.cell;
        EXPECT_EQ(MyString::ToText(entry->EventName), "OnUnitDamaged") << c.cell;
        EXPECT_EQ(MyString::ToText(entry->Selector), c.selector) << c.cell;
        EXPECT_EQ(MyString::ToText(entry->Filter), c.filter) << c.cell;
        EXPECT_EQ(entry->Effects.size(), c.arrays) << c.cell;
        EXPECT_EQ(MyString::ToText(entry->Checker), c.checker) << c.cell;
    }
}

TEST(BuffEventNames, EveryValueHasItsOwnNameAndValuesBeyondTheListGiveTheirNumber) {
    // These spots pin names to their numbers. The loop further down would not notice two names
    // that had changed places, because it looks only at the prefix and at uniqueness.
    const std::pair<int, const char*> spots[] = {
        {0, "OnPlayerEnterPhase"},        {1, "OnPlayerEnterAlertLevel"},   {2, "OnUnitEnterAlertLevel"},
        {15, "OnUnitWillDamagedByAnother"}, {19, "OnUnitDamagedByAnotherSilently"}, {40, "OnUnitEnterTacticalLocation"},
        {51, "OnUnitBuffAttached"},       {54, "OnUnitBuffReduced"},        {57, "OnUnitCollideWithCell"},
        {60, "OnPlayerFirstMoveCameraUsingRightButtonOfMouse"},          {64, "OnPlayerReadGuideCPInfo"},
        {67, "OnUnitEvacuate"},           {72, "OnPlayerPlayCard"},         {73, "OnOpponentPlayCard"},
    };
    for (const auto& [value, name] : spots) EXPECT_EQ(ToString(static_cast<EBuffEventsName>(value)), name);
    std::set<std::string> names;
    for (int value = 0; value < 74; ++value) {
        const std::string name = ToString(static_cast<EBuffEventsName>(value));
        // Searching backwards from position 0 makes this a test for the prefix. A value without a
        // name would come back as its digits and fail here.
        EXPECT_EQ(name.rfind("On", 0), 0u) << value << " is unnamed";
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 74u);
    EXPECT_EQ(ToString(static_cast<EBuffEventsName>(74)), "74");
}

}  // namespace

namespace {
// A table that cannot be read is no failure of one action: it leaves the queue and ends the frame's
// work, where the game reports it; the queue is left idle, with nothing of the drain run after it.
TEST_F(TriggerQueue, AnUnreadableTableLeavesTheQueueInsteadOfBeingLogged) {
    platform::Log::SetEcho(false);
    std::vector<std::string> order;
    // Unlike the runtime_error in the earlier test, this type passes through the drain and out of
    // the outer TryTrigger. The action queued behind it is dropped, not kept for later.
    EXPECT_THROW(Buff::TryTrigger([&] {
        Buff::TryTrigger([] { throw TableLoadError("/data/Config/ConfigKeyword.zqf: the table file cannot be read"); });
        Buff::TryTrigger(Record(order, "after"));
    }),
                 TableLoadError);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(Buff::QueuedTriggerCount(), 0u);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 0);
    // Only "fresh" is recorded, so the dropped "after" does not come back with the next drain.
    Buff::TryTrigger(Record(order, "fresh"));
    EXPECT_EQ(order, (std::vector<std::string>{"fresh"}));
}
}  // namespace
