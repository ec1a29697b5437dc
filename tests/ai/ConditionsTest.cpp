// The task bases, the selector that runs every child, the conditions and the profile's plain reads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/AIProfile.h"
#include "ai/ActionFlipOneCard.h"
#include "ai/ActionPlayOneCard.h"
#include "ai/CanDrawCard.h"
#include "ai/CanPlayCard.h"
#include "ai/IsHandNotEmpty.h"
#include "ai/MySelector.h"
#include "ai/AITreeFixture.h"
#include "data/RandomInt.h"

using ai_test::AITreeFixture;
using platform::bt::TaskStatus;

namespace {

// Answers one status and notes that it ran.
class Answer : public platform::bt::Action {
public:
    Answer(TaskStatus status, int* runs) : m_status(status), m_runs(runs) {}
    TaskStatus OnUpdate() override {
        ++*m_runs;
        return m_status;
    }

private:
    TaskStatus m_status;
    int* m_runs;
};

// Its result as the parent of the selector under test sees it.
class Seen : public platform::bt::Decorator {
public:
    TaskStatus Result = TaskStatus::Inactive;
    // Allows the child to run once only: as soon as a result is stored, the decorator is done and
    // the result stays readable.
    bool CanExecute() const override { return Result == TaskStatus::Inactive; }
    void OnChildExecuted(TaskStatus s) override { Result = s; }
};

struct SelectorCase {
    std::vector<TaskStatus> children;
    TaskStatus expected;
};
class MySelectorRuns : public AITreeFixture, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(MySelectorRuns, EveryChildAndSucceedsWhenOneDid) {
    int runs = 0;
    auto selector = std::make_unique<MySelector>();
    // The children share one counter, so it tells how many of them ran in total.
    for (TaskStatus s : GetParam().children) selector->Children.push_back(std::make_unique<Answer>(s, &runs));
    MySelector* raw = selector.get();
    auto seen = std::make_unique<Seen>();
    Seen* result = seen.get();
    seen->Children.push_back(std::move(selector));
    tree->SetRoot(std::move(seen));
    tree->EnableBehavior();
    Frame();
    EXPECT_EQ(result->Result, GetParam().expected);
    // Each case has three children. In the first case the second one succeeds, and a count of 3
    // shows that the success did not cut the walk short.
    EXPECT_EQ(runs, 3);
    // Each run starts again at the first child with no success recorded.
    EXPECT_EQ(raw->currentChildIndex, 0);
    EXPECT_FALSE(raw->isOneOfChildrenSuccess);
}
INSTANTIATE_TEST_SUITE_P(
    AI, MySelectorRuns,
    ::testing::Values(SelectorCase{{TaskStatus::Failure, TaskStatus::Success, TaskStatus::Failure}, TaskStatus::Success},
                      SelectorCase{{TaskStatus::Failure, TaskStatus::Failure, TaskStatus::Failure}, TaskStatus::Failure}));

TEST_F(AITreeFixture, AConditionalAbortSendsMySelectorBackToThatChild) {
    // The selector is used outside any tree here, since only its own index matters. It stands past
    // the third child's start and is sent back to child 0.
    MySelector selector;
    selector.currentChildIndex = 2;
    selector.OnConditionalAbort(0);
    EXPECT_EQ(selector.currentChildIndex, 0);
}

// One frame is enough for either task, so an empty hand is turned down at once and not after a
// thinking delay.
TEST_F(AITreeFixture, AnEmptyHandFailsCanPlayCardAndIsHandNotEmptyOnTheirFirstUpdate) {
    Run<CanPlayCard>(&opponent);
    Frame();
    EXPECT_EQ(ends, 1);
    // The fixture counts ends across runs, so the counter is cleared before the second task.
    ends = 0;
    Run<IsHandNotEmpty>(&opponent);
    Frame();
    EXPECT_EQ(ends, 1);
}

// The root is set by hand instead of through Run, so the tree has no side variable for the task to
// read.
TEST_F(AITreeFixture, ATaskWithoutItsSideFailsInsteadOfThinking) {
    auto task = std::make_unique<CanPlayCard>();
    CanPlayCard* raw = task.get();
    tree->SetRoot(std::move(task));
    tree->EnableBehavior();
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(raw->IsThinking);
}

// A side that notes which cards it was asked to select.
class SelectingSide : public battlefield_test::RecordingPlayer {
public:
    std::vector<Card*> Selected;
    int Deselects = 0;
    void SelectCard(Card* card) override { Selected.push_back(card); }
    void DeselectCard(bool) override { ++Deselects; }
};

// One card is in both notes and each of the others in one note. Only the card in both is passed
// over; the rest are tried in hand order.
TEST_F(AITreeFixture, CanPlayCardSkipsOnlyACardTheSideGaveUpBothPlayingAndFlipping) {
    SelectingSide side;
    Card* both = HandCard(&side, CardRow("both", 0));
    Card* playOnly = HandCard(&side, CardRow("play_only", 0));
    Card* flipOnly = HandCard(&side, CardRow("flip_only", 0));
    auto play = std::make_shared<std::vector<Card*>>(std::vector<Card*>{both, playOnly});
    auto flip = std::make_shared<std::vector<Card*>>(std::vector<Card*>{both, flipOnly});
    // The notes must be on the side before the run starts, as the task reads them while it walks
    // the hand.
    side.SetAIVariable(ActionPlayOneCard::DontWantToPlay, play);
    side.SetAIVariable(ActionFlipOneCard::DontWantToFlip, flip);
    auto* task = Run<CanPlayCard>(&side);
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 50));
    EXPECT_EQ(side.Selected, (std::vector<Card*>{playOnly, flipOnly}));
    // No battlefield accepts anything; every tested card is dropped again.
    EXPECT_EQ(task->Status, TaskStatus::Failure);
    EXPECT_EQ(side.Deselects, 2);
    side.Hand.clear();
}

// The side's long bandwidth limit and the cost cap expected for it, where -1 means that no pair
// matched.
struct CapCase {
    int limit;
    int expected;
};
class DrawCostCap : public AITreeFixture, public ::testing::WithParamInterface<CapCase> {};

// The first number of a pair is compared for equality and the last match wins. A limit of 4 meets
// (4,2) and (4,3) and gives 3. A limit of 5 meets none and gives -1, even though 6 is in the list.
// A limit of 6 gives 1.
TEST_P(DrawCostCap, IsTheLastPairMatchingTheLongBandwidthLimit) {
    auto pair = [](int a, int b) { return std::make_shared<RandomInt>(MyInt::From(a), MyInt::From(b)); };
    profile->DrawCardsLessOrEqualCostWhenBandwidthsLessOrEqual = {pair(4, 2), pair(4, 3), pair(6, 1)};
    opponent.LongBandwidthLimit = GetParam().limit;
    EXPECT_EQ(CanDrawCard::GetMaxBandwidthCostAtNowBandwidthCount(&opponent, *profile), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(AI, DrawCostCap, ::testing::Values(CapCase{4, 3}, CapCase{5, -1}, CapCase{6, 1}));

// The profile's list is left empty, so the result is the same -1 as when no pair matches.
TEST_F(AITreeFixture, AnEmptyDrawCostListCapsAtMinusOne) {
    EXPECT_EQ(CanDrawCard::GetMaxBandwidthCostAtNowBandwidthCount(&opponent, *profile), -1);
}

TEST_F(AITreeFixture, ProfileWeightsDrawWithinTheirRangeAndNothingPastAnArraysEnd) {
    // The draws are random, so each check is repeated to make a value outside the range likely to
    // show.
    for (int i = 0; i < 20; ++i) {
        // A range whose minimum lies above its maximum gives the minimum, here 7.
        EXPECT_EQ(AIProfile::Draw(ai_test::Range(7, 3)), 7);
        EXPECT_EQ(AIProfile::Draw(ai_test::Range(5, 5)), 5);
        const float drawn = AIProfile::Draw(ai_test::Range(1, 2));
        EXPECT_TRUE(drawn >= 1 && drawn <= 2) << drawn;
    }
    const std::vector<std::shared_ptr<RandomFloat>> three = {ai_test::Fixed(3), ai_test::Fixed(2), ai_test::Fixed(1)};
    EXPECT_EQ(AIProfile::DrawAt(three, 2), 1);
    // Index 3 is one past the last of three entries and gives 0, so callers can index by distance
    // without checking the length. A null range gives 0 in the same way.
    EXPECT_EQ(AIProfile::DrawAt(three, 3), 0);
    EXPECT_EQ(AIProfile::Draw(nullptr), 0);
}

}  // namespace
