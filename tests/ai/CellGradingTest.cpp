// A side grades every cell three ways: side-neutral, for its own units and as its foe sees them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ai/AITreeFixture.h"
#include "ai/ActionGradeCells.h"
#include "platform/engine/Log.h"

using ai_test::AITreeFixture;
using ai_test::Fixed;

namespace {

// Grades the opponent's view of a field of radius 4. Warnings are collected so that a test can
// check how often an incomplete profile is reported.
class CellGrading : public AITreeFixture {
protected:
    void SetUp() override {
        AITreeFixture::SetUp();
        BuildField(4);
        m_hook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_hook);
        AITreeFixture::TearDown();
    }
    // Runs one full grading and fetches its three maps. The end counter is reset first so that a
    // test can grade more than once. The assertions here leave only this helper, so a test would
    // still run on after a failure.
    void Grade() {
        ends = 0;
        Run<ActionGradeCells>(&opponent);
        ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 400));
        neutral = Variable<SharedCellsGrade>(ActionGradeCells::NeutralCellsGrade);
        mine = Variable<SharedCellsGrade>(ActionGradeCells::MyCellsGrade);
        foe = Variable<SharedCellsGrade>(ActionGradeCells::FoeCellsGrade);
        ASSERT_TRUE(neutral && mine && foe);
    }
    std::shared_ptr<CellsGrade> neutral, mine, foe;
    std::vector<std::string> warnings;

private:
    int m_hook = 0;
};

TEST_F(CellGrading, TheBaselineTermAddsThePriorityLessTheDecayPerStepInThreeSeparateMaps) {
    // The human's baseline is the one the opponent's units head for.
    for (int x = -4; x <= 0; ++x) Cell(x, 4)->SetPlayerBaseLine(true);
    profile->OpponentBaseLinePriority = Fixed(10);
    profile->OpponentBaseLinePriorityDecay = Fixed(1);
    Grade();
    EXPECT_EQ((*mine)[Cell(0, 4)], 10);
    // Three steps from the baseline with a decay of 1 per step: 10 - 3 = 7.
    EXPECT_EQ((*mine)[Cell(0, 1)], 7);
    EXPECT_EQ((*mine)[Cell(-2, 4)], 10);
    // A hexagon of radius 4 has 1 + 3 * 4 * 5 = 61 cells, so each cell got an entry, even those
    // far from the baseline.
    EXPECT_EQ(mine->size(), 61u);
    // No tactical location, no priorities for the centre, no pylons: nothing neutral.
    for (const auto& [cell, grade] : *neutral) EXPECT_EQ(grade, 0);
    EXPECT_EQ((*foe)[Cell(0, 1)], 0);
    // The maps must be separate objects. If two shared one, writing 99 below would show up in the
    // others as well.
    ASSERT_NE(neutral, mine);
    ASSERT_NE(mine, foe);
    (*mine)[Cell(0, 1)] = 99;
    EXPECT_EQ((*neutral)[Cell(0, 1)], 0);
    EXPECT_EQ((*foe)[Cell(0, 1)], 0);
}

TEST_F(CellGrading, EmptyLocationPrioritiesAddNothingAndWarnOncePerProfile) {
    Cell(1, 1)->IsTacticalLocation = true;
    Grade();
    // The second run with the same profile must not add a second warning.
    Grade();
    EXPECT_EQ((*neutral)[Cell(1, 1)], 0);
    EXPECT_EQ((*neutral)[Cell(0, 0)], 0);
    EXPECT_EQ(warnings, (std::vector<std::string>{"AI profile \"ai_test\" has an empty TacticsLocationCellPriority and "
                                                  "CenterCellPriority: those cells get nothing from it"}));
}

// The index into a priority list is the path distance: the location itself gets 5, its neighbours
// get 2, and cells past the end of the list get nothing.
TEST_F(CellGrading, TacticalLocationsAndTheCentreAddByPathDistanceAndOverlapsAddUp) {
    Cell(2, -1)->IsTacticalLocation = true;
    Cell(3, -1)->IsTacticalLocation = true;
    profile->TacticsLocationCellPriority = {Fixed(5), Fixed(2)};
    profile->CenterCellPriority = {Fixed(3)};
    Grade();
    // The two locations are neighbours, so each gets its own 5 and the other's 2.
    EXPECT_EQ((*neutral)[Cell(2, -1)], 5 + 2);
    EXPECT_EQ((*neutral)[Cell(3, -1)], 2 + 5);
    EXPECT_EQ((*neutral)[Cell(2, 0)], 2 + 2) << "a neighbour of both";
    EXPECT_EQ((*neutral)[Cell(1, -1)], 2) << "a neighbour of one";
    // The centre is two steps from the nearer location, past the end of its list of two, so only
    // the centre's own 3 counts.
    EXPECT_EQ((*neutral)[Cell(0, 0)], 3);
    EXPECT_EQ((*neutral)[Cell(-3, 0)], 0);
    EXPECT_TRUE(warnings.empty());
    // The own-unit and foe maps start from the neutral grade.
    EXPECT_EQ((*mine)[Cell(0, 0)], (*neutral)[Cell(0, 0)]);
}

// All five cells lie on the baseline at distance 0, so one shared draw would give them equal
// grades. More than one distinct grade means the weight was drawn per cell.
TEST_F(CellGrading, EveryCellDrawsItsWeightsAnew) {
    for (int x = -4; x <= 0; ++x) Cell(x, 4)->SetPlayerBaseLine(true);
    profile->OpponentBaseLinePriority = ai_test::Range(0, 1000);
    Grade();
    std::set<float> onBaseline;
    for (int x = -4; x <= 0; ++x) onBaseline.insert((*mine)[Cell(x, 4)]);
    EXPECT_GT(onBaseline.size(), 1u);
}

}  // namespace
