/*
 * Checks how a unit's buff container spreads stacks over buff instances and when it reports back.
 * Each test adds or removes stacks by row ID, then reads the instances oldest first, so the
 * expected lists show both the split and the order. The row's limits decide the split: stacks per
 * instance, number of instances and a minimum that may be negative. Every operation given a
 * callback is expected to call it exactly once, even when nothing changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/BattlefieldFixture.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/tables/CardTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "units/Unit.h"

namespace {

// One unit of the human side on a cell, with the stacks of its instances readable oldest first.
class BuffContainerRules : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        cell = Factory::Instance().Create("HexCell", nullptr)->gameObject()->GetComponent<HexCell>();
        unit = AddUnit("unit", &human, cell, {.PassCost = 0});
    }
    BuffContainer& Container() { return *unit->BuffContainer; }
    // A snapshot in list order, so the last number belongs to the newest instance, the one that
    // additions and removals touch first.
    std::vector<int> Stacks() {
        std::vector<int> stacks;
        for (const auto& buff : Container().BuffList) stacks.push_back(buff->StackCount.GetValue());
        return stacks;
    }
    // Runs one operation and returns how often it called back.
    template <class Op>
    int Calls(Op op) {
        // The count is read as soon as the operation returns, so only callbacks made before that
        // are seen.
        int calls = 0;
        op([&] { ++calls; });
        return calls;
    }

    HexCell* cell = nullptr;
    Unit* unit = nullptr;
};

// An instance of this row holds five. Adding 8 gives 5 and 3; adding 4 more first tops up the
// newest with 2 and puts the other 2 into a new instance, giving 5, 5, 2.
TEST_F(BuffContainerRules, AddingFillsTheNewestInstanceFirstThenMakesNewOnes) {
    EXPECT_EQ(Calls([&](auto done) { Container().AddBuff(&human, "stack_five", 8, done); }), 1);
    EXPECT_EQ(Stacks(), (std::vector<int>{5, 3}));
    EXPECT_EQ(Calls([&](auto done) { Container().AddBuff(&human, "stack_five", 4, done); }), 1);
    EXPECT_EQ(Stacks(), (std::vector<int>{5, 5, 2}));
    EXPECT_EQ(Container().GetBuffStacks("stack_five"), 12);
    EXPECT_EQ(Container().GetBuffCoexistCount("stack_five"), 3);
    EXPECT_EQ(Container().BuffList.back()->LastGiver, &human);
}

// Two instances of five cap the row at 10. After 8, an addition of 4 finds room for 2 and the rest
// is lost. A further 1 changes nothing but still calls back.
TEST_F(BuffContainerRules, CoexistCountCapsTheTotalOfTheRow) {
    Container().AddBuff(&human, "stack_five_two", 8, nullptr);
    Container().AddBuff(&human, "stack_five_two", 4, nullptr);
    EXPECT_EQ(Stacks(), (std::vector<int>{5, 5}));
    EXPECT_EQ(Calls([&](auto done) { Container().AddBuff(&human, "stack_five_two", 1, done); }), 1);
    EXPECT_EQ(Container().GetBuffStacks("stack_five_two"), 10);
}

TEST_F(BuffContainerRules, ARowThatCannotStackMakesAnInstancePerAddition) {
    Container().AddBuff(&human, "one_each", 3, nullptr);
    EXPECT_EQ(Stacks(), (std::vector<int>{1, 1, 1}));
}

// From 5 and 3, removing 4 empties the newest and takes 1 from the older, which leaves 4.
TEST_F(BuffContainerRules, RemovingTakesTheNewestFirstAndDetachesEmptiedInstances) {
    Container().AddBuff(&human, "stack_five", 8, nullptr);
    // Holding the shared pointer keeps the instance readable after the container has dropped it.
    auto newer = Container().BuffList.back();
    EXPECT_EQ(Calls([&](auto done) { Container().RemoveBuff(&human, "stack_five", 4, done); }), 1);
    EXPECT_EQ(Stacks(), (std::vector<int>{4}));
    EXPECT_TRUE(newer->IsDead);
    EXPECT_FALSE(Container().BuffList.front()->IsDead);
    // More than is held: the rest is dropped.
    Container().RemoveBuff(&human, "stack_five", 9, nullptr);
    EXPECT_TRUE(Container().BuffList.empty());
}

// Removing from a unit without the buff goes below zero. At a minimum of -3 per instance, 5
// becomes -3 and -2. Adding 2 brings the newest to exactly 0, and an instance at 0 is detached.
TEST_F(BuffContainerRules, ANegativeMinimumMakesNegativeInstancesThatAStackAdditionEmpties) {
    Container().RemoveBuff(&human, "negative", 5, nullptr);
    EXPECT_EQ(Stacks(), (std::vector<int>{-3, -2}));
    auto newer = Container().BuffList.back();
    Container().AddBuff(&human, "negative", 2, nullptr);
    EXPECT_EQ(Stacks(), (std::vector<int>{-3}));
    EXPECT_TRUE(newer->IsDead);
}

TEST_F(BuffContainerRules, ARowWithoutRoomForStacksAddsNothingAndNamesItself) {
    std::vector<std::string> errors;
    int hook = platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) errors.push_back(line);
    });
    EXPECT_EQ(Calls([&](auto done) { Container().AddBuff(&human, "no_room", 3, done); }), 1);
    // The handler writes to a local vector, so it must be gone before the test ends. Removing it
    // ahead of the fatal check below covers the early return too.
    platform::Log::RemoveHandler(hook);
    EXPECT_TRUE(Container().BuffList.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"no_room\""), std::string::npos);
}

TEST_F(BuffContainerRules, ADeadUnitChangesNothingButEveryOperationCallsBack) {
    // A unit without a cell counts as dead for the container.
    unit->Cell = nullptr;
    EXPECT_EQ(Calls([&](auto done) { Container().AddBuff(&human, "stack_five", 1, done); }), 1);
    EXPECT_EQ(Calls([&](auto done) { Container().RemoveBuff(&human, "negative", 1, done); }), 1);
    EXPECT_EQ(Calls([&](auto done) { Container().Clear(done); }), 1);
    EXPECT_TRUE(Container().BuffList.empty());
}

TEST_F(BuffContainerRules, AnEventRunCallsBackOnceAfterEveryInstanceHasFinished) {
    // With no buffs at all there is nothing to wait for, yet the callback still comes once.
    EXPECT_EQ(Calls([&](auto done) { Container().Trigger("E", done); }), 1);
    Container().AddBuff(&human, "stack_five", 3, nullptr);
    Container().AddBuff(&human, "parallel_two", 2, nullptr);
    Container().AddBuff(&human, "one_each", 1, nullptr);
    EXPECT_EQ(Calls([&](auto done) { Container().Trigger("E", done); }), 1);
    // A finished run leaves no trigger ID behind on any instance.
    for (const auto& buff : Container().BuffList) EXPECT_TRUE(buff->TriggersList.empty());
    // The run's durations took one stack of the parallel row.
    EXPECT_EQ(Container().GetBuffStacks("parallel_two"), 1);
}

TEST_F(BuffContainerRules, ClearDetachesEverythingWhileClearSilentlyDropsWithoutDetaching) {
    Container().AddBuff(&human, "stack_five", 7, nullptr);
    // A copy of the list, so the detached instances can still be inspected once the container is
    // empty.
    auto kept = Container().BuffList;
    EXPECT_EQ(Calls([&](auto done) { Container().Clear(done); }), 1);
    EXPECT_TRUE(Container().BuffList.empty());
    for (const auto& buff : kept) {
        EXPECT_TRUE(buff->IsDead);
        EXPECT_EQ(buff->StackCount.GetValue(), 0);
    }
    Container().AddBuff(&human, "stack_five", 2, nullptr);
    auto silent = Container().BuffList.front();
    // Only the container forgets the instance: it is not marked dead and keeps its 2 stacks.
    Container().ClearSilently();
    EXPECT_TRUE(Container().BuffList.empty());
    EXPECT_FALSE(silent->IsDead);
    EXPECT_EQ(silent->StackCount.GetValue(), 2);
}

}  // namespace
