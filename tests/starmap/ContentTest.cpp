// What a new galaxy holds: its events by count and place, the guide galaxy's path, the start money,
// and searches that stop with an error line instead of running forever.
#include <gtest/gtest.h>

#include "GalaxyFixture.h"

namespace {

// The configured count is 5 in both cases. Diameter 7 expects 9, which fits growth with the area:
// 5 * 49 / 25 = 9.8, cut to a whole number.
struct EventCountCase {
    int diameter;
    int expected;
};

class PlainEvents : public GalaxyFixture, public ::testing::WithParamInterface<EventCountCase> {};

TEST_P(PlainEvents, ScaleWithTheAreaAndAvoidSpecialNodes) {
    const EventCountCase c = GetParam();
    // The row has to be edited before Generate, which builds the map from it.
    auto galaxy = Galaxy();
    galaxy->Diameter = MyInt::From(c.diameter);
    galaxy->ConnectionPossibility = MyFloat::From(0.3f);
    // Equal bounds leave one possible value, so the expected count can be exact.
    galaxy->VanillaEventCount = Range(5, 5);
    galaxy->BossStageCoordinates = {{1, 3}};
    galaxy->KingStageCoordinates = {{3, 1}};
    galaxy->GateStageCoordinates = {{0, 3}};
    galaxy->MineStageCoordinates = {{3, 3}};
    galaxy->MineStageCount = Range(1, 1);
    // The seed may move the events around but must not change how many there are.
    for (uint32_t seed : {1u, 2u, 3u}) {
        ASSERT_TRUE(Generate("test_galaxy", seed));
        int events = 0;
        for (StarNode* n : Nodes()) {
            if (!n->IsHaveEvent()) continue;
            ++events;
            EXPECT_FALSE(n->IsBossStarNode() || n->IsKingStarNode() || n->IsMineStarNode() || n->IsStargateNode())
                << "seed " << seed << ": node " << n->Index << " holds " << n->StageIDs.front();
            // Depth 0 is excluded, which keeps events off the start node.
            EXPECT_GE(n->Depth, 1);
            EXPECT_FALSE(n->IsInCenterArea());
        }
        EXPECT_EQ(events, c.expected) << "seed " << seed;
        // Shows that the boss stage really was placed, so the check for special nodes above had
        // something to avoid.
        EXPECT_EQ(At(1, 3)->StageIDs, std::vector<std::string>{"test_stage_boss"});
    }
}

INSTANTIATE_TEST_SUITE_P(StarMap, PlainEvents, ::testing::Values(EventCountCase{5, 5}, EventCountCase{7, 9}),
                         [](const auto& info) { return "Diameter" + std::to_string(info.param.diameter); });

// The path is (0,0), (0,1), (0,2). The ends know only the middle node and the middle has two
// links, so nothing else hangs on it.
TEST_F(GalaxyFixture, TheGuideGalaxyStartsOnAThreeNodePathAndStillPaysStartMoney) {
    SaveData::Data->DifficultyList = {"test_diff_1", "test_diff_2"};
    // A connection chance of 1 would favour extra links, so a bare path shows that the guide
    // layout does not follow it.
    Galaxy("test_guide")->ConnectionPossibility = MyFloat::From(1.0f);
    ASSERT_TRUE(Generate("test_guide", 4));
    EXPECT_TRUE(Map().IsInGuideGalaxy);
    StarNode *a = At(0, 0), *b = At(0, 1), *c = At(0, 2);
    EXPECT_EQ(a->GetLinkedStarNodes(), std::vector<StarNode*>{b});
    EXPECT_EQ(c->GetLinkedStarNodes(), std::vector<StarNode*>{b});
    EXPECT_EQ(b->Links.size(), 2u);
    EXPECT_EQ(a->StageIDs, std::vector<std::string>{"test_stage_boss"});
    EXPECT_EQ(b->StageIDs, std::vector<std::string>{"test_stage_king"});
    EXPECT_EQ(c->StageIDs, std::vector<std::string>{"test_stage_gate"});
    for (StarNode* n : {a, b, c}) EXPECT_TRUE(n->EventID.empty());
    // The first difficulty pays 10 and the second 5.
    EXPECT_EQ(SaveData::Data->Money["test_money"], 15) << "both difficulties pay, in order";
}

TEST_F(GalaxyFixture, StartMoneyFollowsTheChosenDifficulties) {
    const std::pair<std::vector<std::string>, int> cases[] = {{{}, 0}, {{"test_diff_1"}, 10}, {{"test_diff_2"}, 5},
                                                              {{"test_diff_1", "test_diff_2"}, 15}};
    for (const auto& [difficulties, money] : cases) {
        // Reset for each case, so that one case's money does not count towards the next.
        SaveData::Data->Money["test_money"] = 0;
        SaveData::Data->DifficultyList = difficulties;
        ASSERT_TRUE(Generate("test_galaxy", 1));
        EXPECT_EQ(SaveData::Data->Money["test_money"], money) << difficulties.size() << " difficulties";
    }
}

// Column 0 holds the battles of the line and the higher columns are side nodes. A configured count
// of 1 does not limit them: each side node still gets an event.
TEST_F(GalaxyFixture, EveryLineSideNodeEndsWithAnEvent) {
    auto galaxy = Galaxy();
    galaxy->Type = MyString::From("Line");
    galaxy->Diameter = MyInt::From(6);
    galaxy->VanillaEventCount = Range(1, 1);
    ASSERT_TRUE(Generate("test_galaxy", 3));
    for (const auto& row : Map().StarNodes) {
        EXPECT_TRUE(row[0]->IsHaveBattle());
        for (size_t i = 1; i < row.size(); ++i) EXPECT_TRUE(row[i]->IsHaveEvent());
    }
}

// Each case asks for a placement the map cannot offer, and message is the part of the error line
// that names the search which gave up.
struct StuckCase {
    const char* name;
    const char* type;
    int diameter;
    bool clue;
    bool mineAtStart;
    const char* message;
};

class StuckSearches : public GalaxyFixture, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckSearches, StopWithAnErrorLineNamingGalaxyAndNode) {
    const StuckCase c = GetParam();
    auto galaxy = Galaxy();
    galaxy->Type = MyString::From(c.type);
    galaxy->Diameter = MyInt::From(c.diameter);
    // Sets the centre area to 0 for all cases, so the layout depends on type and diameter.
    galaxy->CenterAreaDiameter = MyInt::From(0);
    if (c.clue) galaxy->ClueEvent = {MyString::From("test_clue_1")};
    if (c.mineAtStart) {
        // Asks for the mine on the start node at (0, 0).
        galaxy->MineStageCoordinates = {{0, 0}};
        galaxy->MineStageCount = Range(1, 1);
    }
    // Generate is true only if the map called back, so giving up on a search must not keep the
    // generation from finishing.
    ASSERT_TRUE(Generate("test_galaxy", 1)) << "the generation ends";
    EXPECT_TRUE(HasError("galaxy \"test_galaxy\"")) << errors.size() << " error lines";
    EXPECT_TRUE(HasError(c.message));
    EXPECT_TRUE(HasError("node "));
}

// The two clue cases have no side nodes to put the clue on, one per layout type; the third case
// fails in the mine walk instead.
INSTANTIATE_TEST_SUITE_P(StarMap, StuckSearches,
                         ::testing::Values(StuckCase{"LineClueWithoutSideNodes", "Line", 4, true, false, "clue search"},
                                           StuckCase{"CircularClueWithoutSideNodes", "Circular", 5, true, false,
                                                     "clue search"},
                                           StuckCase{"MineOnTheStartNode", "Rect", 3, false, true, "mine walk"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
