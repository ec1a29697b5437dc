/*
 * Drives selector rows that nest, either by naming themselves or by forming a chain, and checks
 * that the level past the limit is refused with one error line while the outer levels still give
 * an answer. The rows go in through AddSelector, Select runs them, and the reported lines collect
 * in errors. The last three tests cover the axis and extra-radius tables that Selector keeps per
 * side, and the three events that empty them: the side's destruction, its reset for reuse, and the
 * start of a run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SelectorFixture.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"

namespace selector_test {
namespace {

// A row that names itself through one field, picking the centre where it can.
struct LoopCase {
    const char* name;
    std::function<void(Row&)> loop;
    V expected;
};

class SelectorLoops : public SelectorFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SelectorLoops, AreRefusedPastTheNestingLimitWithOneErrorLine) {
    AddSelector("loop", GetParam().loop);
    EXPECT_EQ(Select("loop", Cell(0, 0)), GetParam().expected);
    ASSERT_EQ(errors.size(), 1u);
    // The line must carry both the limit and the path of names, so a data author can find the loop
    // from the log alone.
    EXPECT_NE(errors[0].find("32"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"loop\" is refused under loop > loop"), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    SelfNaming, SelectorLoops,
    ::testing::Values(
        LoopCase{"SubSelectors",
                 [](Row& r) {
                     r.IsSingleCell = MyBool::From(true);
                     r.SubSelectors = Texts({"loop"});
                 },
                 {{0, 0}}},
        LoopCase{"AnotherSelector",
                 [](Row& r) {
                     r.IsSingleCell = MyBool::From(true);
                     // With 32 levels run, the refused 33rd answers empty, so level 32 keeps the
                     // centre, level 31 drops it, and the alternation ends with level 1 empty.
                     r.IsInAnotherSelector = Texts({"loop", "False"});
                 },
                 // Each level keeps the centre only when the level below did not.
                 {}},
        LoopCase{"RandomCentre",
                 [](Row& r) {
                     r.IsSingleCell = MyBool::From(true);
                     r.RandomCenterCell = MyString::From("loop");
                 },
                 {{0, 0}}},
        LoopCase{"SeveralCentres",
                 [](Row& r) {
                     r.IsSingleCell = MyBool::From(true);
                     // RandomCentre still ends with the cell itself, but here the refused level's
                     // empty answer leaves no centre for the level above, and so on up.
                     r.MultipleCenterCell = Texts({"loop"});
                 },
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// s0 names s1 and so on; only the last one picks a cell, so the result shows that it ran.
class SelectorChain : public SelectorFixture {
protected:
    void AddChain(int length) {
        // The lambda holds i and length by reference, so AddSelector has to run it before the loop
        // moves on.
        for (int i = 0; i < length; ++i)
            AddSelector("s" + std::to_string(i), [&](Row& r) {
                if (i + 1 < length) r.SubSelectors.push_back(MyString::From("s" + std::to_string(i + 1)));
                else r.IsSingleCell = MyBool::From(true);
            });
    }
};

TEST_F(SelectorChain, WithinTheLimitRunsToTheEnd) {
    AddChain(Selector::MaxNestingDepth);
    EXPECT_EQ(Select("s0", Cell(1, 0)), (V{{1, 0}}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectorChain, OneBeyondTheLimitAnswersEmpty) {
    // The rows s0 to s31 fill the 32 levels, so s32, the only one with a shape, is the one
    // refused.
    AddChain(Selector::MaxNestingDepth + 1);
    EXPECT_TRUE(Select("s0", Cell(1, 0)).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"s32\" is refused under s0 > s1"), std::string::npos) << errors[0];
    // A later, shorter selection is unaffected.
    errors.clear();
    // From s1 the chain s1 to s32 is exactly 32 levels. It would fail if the refused run had left
    // its depth counted.
    EXPECT_EQ(Select("s1", Cell(1, 0)), (V{{1, 0}}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectorFixture, SideEntriesGoWithTheSide) {
    auto side = std::make_unique<Player>();
    // Once the side is destroyed this address serves only as a table key and must not be
    // dereferenced.
    const Player* gone = side.get();
    Selector::SetPlayerAxis(side.get(), 2);
    Selector::AddExtraRadius(side.get(), "band", 1);
    // The second side's entries show that only the destroyed side's are removed.
    Selector::SetPlayerAxis(&human, 4);
    Selector::AddExtraRadius(&human, "band", 2);

    side.reset();
    EXPECT_EQ(Selector::GetPlayerAxis(const_cast<Player*>(gone)), 0);
    EXPECT_EQ(Selector::GetExtraRadius(const_cast<Player*>(gone), "band"), 0);
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 4);
    EXPECT_EQ(Selector::GetExtraRadius(&human, "band"), 2);
}

TEST_F(SelectorFixture, ReusedSideStartsWithoutAxisOrExtraRadius) {
    Player side;
    Selector::SetPlayerAxis(&side, 2);
    Selector::AddExtraRadius(&side, "band", 1);
    // The object and its address stay the same, so the destructor plays no part in this clearing.
    side.ResetForReuse();
    EXPECT_EQ(Selector::GetPlayerAxis(&side), 0);
    EXPECT_EQ(Selector::GetExtraRadius(&side, "band"), 0);
}

TEST_F(SelectorFixture, NewOrLoadedRunStartsWithEmptyTables) {
    Selector::SetPlayerAxis(&human, 4);
    Selector::AddExtraRadius(&human, "band", 2);
    // Run creation and loading both announce the run with this event.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_SaveLoaded);
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 0);
    EXPECT_EQ(Selector::GetExtraRadius(&human, "band"), 0);
    // Within the run the tables fill again as before.
    Selector::SetPlayerAxis(&human, 2);
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 2);
}

}  // namespace
}  // namespace selector_test
