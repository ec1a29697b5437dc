// A side scores its hand from the cards' priorities, the tags around it and its profile, best first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AITreeFixture.h"
#include "ai/ActionGradeHand.h"

using ai_test::AITreeFixture;
using ai_test::TagFloat;
using ai_test::TagInt;

namespace {

// Puts a hand and a profile into the fixture, runs ActionGradeHand on a tree and reads the scores
// back from the tree variable HandGrade. The tests share opponent, profile and ends, so a test
// that runs the step twice sets ends back to 0 in between.
class HandGrading : public AITreeFixture {
protected:
    void TearDown() override {
        opponent.Hand.clear();
        AITreeFixture::TearDown();
    }
    // The final scores in hand order.
    std::vector<float> Grade() {
        Run<ActionGradeHand>(&opponent);
        // The wait is for exactly one end, so ends must be 0 on entry. The 200 frames bound a step
        // that does not finish.
        EXPECT_TRUE(RunUntil([&] { return ends == 1; }, 200));
        std::vector<float> out;
        auto grade = Variable<SharedHandGrade>(ActionGradeHand::HandGrade);
        if (!grade) return out;
        // The stored list is sorted by score, so the lookup goes by card to get hand order back. A
        // card without a score leaves the result shorter than the hand.
        for (Card* card : opponent.Hand)
            for (const CardScore& s : *grade)
                if (s.Card == card) out.push_back(s.Score);
        return out;
    }
};

struct PreferenceCase {
    const char* name;
    std::vector<std::pair<std::string, float>> weights;
    float expected;
};
class Preferences : public HandGrading, public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(Preferences, SplitTheScoreAndWeighEachShare) {
    profile->PrefersFactor = {TagFloat("attack", 2), TagFloat("defend", 1)};
    profile->UnknownPrefersFactor = std::make_shared<MyFloat>(0.5f);
    auto row = CardRow("strike", 10);
    for (const auto& [preference, weight] : GetParam().weights) row->PreferWeights.push_back(TagFloat(preference, weight));
    HandCard(&opponent, row);
    EXPECT_EQ(Grade(), std::vector<float>{GetParam().expected});
}
// The card's priority is 10. Attack alone gives 10 * 2 = 20; attack against defend gives two
// shares of 5, so 5 * 2 - 5 * 1 = 5; no preference gives 0; sneak is not in PrefersFactor and
// takes the unknown factor, 10 * 0.5 = 5.
INSTANTIATE_TEST_SUITE_P(
    AI, Preferences,
    ::testing::Values(PreferenceCase{"Attack", {{"attack", 1}}, 20},
                      PreferenceCase{"AttackAgainstDefend", {{"attack", 1}, {"defend", -1}}, 5},
                      PreferenceCase{"None", {}, 0}, PreferenceCase{"Unknown", {{"sneak", 1}}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandGrading, ACardGainsForATagOnlyFromTheOtherCardsThatCarryIt) {
    profile->PrefersFactor = {TagFloat("attack", 1)};
    for (const char* id : {"a", "b"}) {
        auto row = CardRow(id, 0);
        row->Tags = {MyString::From("x")};
        row->AddAIPriorityIfTagsExists = {TagInt("x", 3)};
        // Without a preference weight the score would be 0 whatever the tags add.
        row->PreferWeights = {TagFloat("attack", 1)};
        HandCard(&opponent, row);
    }
    EXPECT_EQ(Grade(), (std::vector<float>{3, 3}));
}

TEST_F(HandGrading, AHandRuleAddsTheFirstTagWhoseThresholdReachesTheHandSize) {
    profile->PrefersFactor = {TagFloat("attack", 1)};
    // Three cards are over the 2 of few but within the 4 of some, which gives 10. One card is
    // within both, and only the first, few, counts: 100 and not 110.
    profile->AddTagsIfHandBelow = {TagInt("few", 2), TagInt("some", 4)};
    auto row = CardRow("watcher", 0);
    row->AddAIPriorityIfTagsExists = {TagInt("some", 10), TagInt("few", 100)};
    row->PreferWeights = {TagFloat("attack", 1)};
    for (std::size_t cards : {3u, 1u}) {
        opponent.Hand.clear();
        ends = 0;
        HandCard(&opponent, row);
        // The watcher went in first, so front() is its score.
        for (std::size_t i = 1; i < cards; ++i) HandCard(&opponent, CardRow("plain", 0));
        EXPECT_EQ(Grade().front(), cards == 3 ? 10 : 100) << cards << " cards";
    }
}

TEST_F(HandGrading, TheSortedListIsStoredAfterTwoPausesPerCardAndSixMore) {
    profile->PrefersFactor = {TagFloat("attack", 1)};
    auto low = CardRow("low", 1);
    auto high = CardRow("high", 9);
    for (auto& row : {low, high}) row->PreferWeights = {TagFloat("attack", 1)};
    // The low card goes in first, so only sorting can put high at the head.
    HandCard(&opponent, low);
    HandCard(&opponent, high);
    auto* task = Run<ActionGradeHand>(&opponent);
    // The first frame starts the step; each later frame resumes it after one pause.
    Frames(1 + 2 * 2 + 6 - 1);
    // Two cards make 2 * 2 + 6 = 10 pauses. Ten frames have got past nine of them, so the list
    // appears in frame 11 and the step succeeds in frame 12.
    EXPECT_EQ(Variable<SharedHandGrade>(ActionGradeHand::HandGrade), nullptr);
    Frame();
    auto grade = Variable<SharedHandGrade>(ActionGradeHand::HandGrade);
    ASSERT_NE(grade, nullptr);
    ASSERT_EQ(grade->size(), 2u);
    EXPECT_EQ((*grade)[0].Card->ConfigLine->ID, "high");
    EXPECT_EQ((*grade)[1].Card->ConfigLine->ID, "low");
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Running);
    Frame();
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
}

TEST_F(HandGrading, SkippingOrAnEmptyHandKeepsTheEarlierGrade) {
    auto earlier = std::make_shared<HandGrade>();
    for (bool skip : {true, false}) {
        ends = 0;
        opponent.Hand.clear();
        // The skipped run has a card to grade, so the earlier list survives because of the skip
        // and not for want of cards.
        if (skip) HandCard(&opponent, CardRow("kept", 1));
        auto* task = Run<ActionGradeHand>(&opponent);
        task->IsSkip.Literal = skip;
        StoreTreeVariable<SharedHandGrade>(tree, ActionGradeHand::HandGrade, earlier);
        Frame();
        EXPECT_EQ(task->Status, skip ? platform::bt::TaskStatus::Success : platform::bt::TaskStatus::Failure);
        ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 5));
        // This compares pointers, so a new list with equal content would fail too.
        EXPECT_EQ(Variable<SharedHandGrade>(ActionGradeHand::HandGrade), earlier) << "skip " << skip;
    }
}

}  // namespace
