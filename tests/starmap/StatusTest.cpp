// Exploring as the player does it: links change their look, neighbours open, income is paid, the
// clue chain advances, the goal is exposed and locked, and the centre opens last.
#include <gtest/gtest.h>

#include "GalaxyFixture.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/LineRenderer.h"
#include "presentation/VFXManager.h"

namespace {

// Drives exploration through SetStatus and watches what follows from it: link looks, opened
// neighbours, income, clue events and the opening of the centre. The set-up fixes the frame time
// and registers two listeners that count explored nodes and centre openings; the tests read these
// counters next to the map's state. Explore is the shared step, always with the same flags, so
// differences between tests come from the map and not from the call.
class Status : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        // Each frame lasts 0.1 seconds; the centre test turns its delays into frame counts with
        // the same number.
        SetDelta(0.1f);
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_ExploreStarNode, this,
                                                    [this](StarNode*) { ++explored; });
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_CenterAreaExposed, this,
                                                    [this](std::vector<StarNode*>) { ++centreOpened; });
    }
    static void Explore(StarNode* n) { n->SetStatus(EStarNodeStatus::Explored, true, true, true, false); }
    int explored = 0;
    int centreOpened = 0;
};

// Sets the status of both ends against the link status they must give and the ID of the config row
// for its look.
struct LinkCase {
    EStarNodeStatus a, b;
    EStarLinkStatus link;
    const char* row;
};

class LinkLooks : public Status, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkLooks, FollowTheStatusOfBothEnds) {
    const LinkCase c = GetParam();
    Galaxy()->Diameter = MyInt::From(3);
    ASSERT_TRUE(Generate("test_galaxy", 1));
    StarNode* start = At(0, 0);
    // With a single link there is no doubt which neighbour is the other end.
    ASSERT_EQ(start->Links.size(), 1u);
    StarLink* link = start->Links.front();
    StarNode* other = link->GetAnother(start);
    // Writes the fields directly instead of through SetStatus, so nothing else on the map reacts;
    // the link then has to be told to update.
    start->Status = c.a;
    other->Status = c.b;
    link->UpdateStatus();
    EXPECT_EQ(link->GetStatus(), c.link);
    ASSERT_TRUE(link->ConfigLine);
    EXPECT_EQ(link->ConfigLine->ID, c.row);
    // The line runs between the two nodes.
    ASSERT_TRUE(link->Renderer);
    EXPECT_EQ(link->Renderer->GetPosition(0), start->transform()->position());
}

// A link is open to explore when one end is explored and the other exposed, from either side. Two
// exposed ends are not enough, and a hidden end hides the link even if the other end is explored.
INSTANTIATE_TEST_SUITE_P(
    StarMap, LinkLooks,
    ::testing::Values(LinkCase{EStarNodeStatus::Exposed, EStarNodeStatus::Exposed, EStarLinkStatus::Hidden, "test_link_hidden"},
                      LinkCase{EStarNodeStatus::Explored, EStarNodeStatus::Exposed, EStarLinkStatus::Exploreable,
                               "test_link_exploreable"},
                      LinkCase{EStarNodeStatus::Exposed, EStarNodeStatus::Explored, EStarLinkStatus::Exploreable,
                               "test_link_exploreable"},
                      LinkCase{EStarNodeStatus::Explored, EStarNodeStatus::Explored, EStarLinkStatus::Normal,
                               "test_link_normal"},
                      LinkCase{EStarNodeStatus::Hidden, EStarNodeStatus::Explored, EStarLinkStatus::Hidden,
                               "test_link_hidden"}));

TEST_F(Status, ExploringUncoversAndPaysOnlyOnceTheMapIsComplete) {
    SaveData::Data->ProfessionsList = {"test_profession"};
    ASSERT_TRUE(Generate("test_galaxy", 3));
    StarNode* start = At(0, 0);
    StarNode* next = start->GetLinkedStarNodes().front();
    // Locked beforehand so that the unlocking can be seen.
    next->IsLocked = true;
    Explore(start);
    EXPECT_EQ(next->Status, EStarNodeStatus::Exposed);
    EXPECT_FALSE(next->IsLocked) << "exploring a neighbour unlocks it";
    EXPECT_EQ(start->Links.front()->GetStatus(), EStarLinkStatus::Exploreable);
    EXPECT_EQ(SaveData::Data->Money["test_money"], 2) << "profession income";
    EXPECT_EQ(explored, 1);

    // While a map is being built or loaded nothing is paid or raised.
    next->IsOK = false;
    Explore(next);
    EXPECT_EQ(SaveData::Data->Money["test_money"], 2);
    EXPECT_EQ(explored, 1);
    EXPECT_EQ(centreOpened, 0);
}

TEST_F(Status, TheNearestClueIsExposedAndLockedAndTheChainWraps) {
    ASSERT_TRUE(Generate("test_galaxy", 5));
    // Set after Generate, so this list plays no part in building the map; the clue nodes are
    // placed by hand below.
    Galaxy()->ClueEvent = {MyString::From("test_clue_1"), MyString::From("test_clue_2")};
    // Four clue nodes: the nearest two at depths 3 and 5 decide the goal.
    std::vector<StarNode*> clues;
    // Takes the first node without an event at each depth. The order puts the nearest clue, at
    // depth 3, second in the list, so being first in it is no help.
    for (int depth : {5, 3, 6, 7})
        for (StarNode* n : Nodes())
            if (n->Depth == depth && n->EventID.empty() && std::find(clues.begin(), clues.end(), n) == clues.end()) {
                n->EventID = "test_clue_1";
                clues.push_back(n);
                break;
            }
    // Makes sure this seed's map has a free node at all four depths before they are indexed.
    ASSERT_EQ(clues.size(), 4u);
    Map().ExposeAndLockNearestClueNodeOrStargateNodeIfFail();
    StarNode* nearest = clues[1];
    EXPECT_EQ(nearest->Status, EStarNodeStatus::Exposed);
    EXPECT_TRUE(nearest->IsLocked) << "no linked node of it is explored";
    // The clue at depth 5 stays hidden: only the nearest one is exposed.
    EXPECT_EQ(clues[0]->Status, EStarNodeStatus::Hidden);

    // Each explored clue moves the others on: the third gives entry 3 modulo 2.
    const char* expected[] = {"test_clue_2", "test_clue_1", "test_clue_2"};
    for (int k = 0; k < 3; ++k) {
        Explore(clues[static_cast<size_t>(k)]);
        // The fourth clue is never explored here, so it shows every move of the chain.
        EXPECT_EQ(clues[3]->EventID, expected[k]) << "after " << k + 1 << " explored clue nodes";
    }
}

// The delay is in seconds, counted from the opening of the centre to its effect.
struct CentreCase {
    const char* name;
    bool withClue;
    float delay;
};

class Centre : public Status, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(Centre, OpensOnceTheOuterAreaIsDoneAndShowsItselfAfterTheDelay) {
    const CentreCase c = GetParam();
    auto galaxy = Galaxy();
    galaxy->Diameter = MyInt::From(3);
    galaxy->VFXWhenCenterAreaExposed = MyString::From("test_centre_vfx");
    ASSERT_TRUE(Generate("test_galaxy", 2));
    if (c.withClue) galaxy->ClueEvent = {MyString::From("test_clue_1")};
    StarNode* centre = At(1, 1);
    StarNode* clue = At(2, 2);
    if (c.withClue) clue->EventID = "test_clue_1";
    std::vector<StarNode*> outer = Map().GetNonCenterAreaNodes();
    // Holds one outer node back, so that 7 of the 8 are explored first and this one completes the
    // area, whether it carries a clue or not.
    std::erase(outer, clue);
    for (StarNode* n : outer) Explore(n);
    if (c.withClue) {
        EXPECT_EQ(centre->Status, EStarNodeStatus::Hidden) << "an unexplored clue keeps the centre closed";
        EXPECT_EQ(centreOpened, 0);
    }
    Explore(clue);
    EXPECT_EQ(centre->Status, EStarNodeStatus::Exposed);
    EXPECT_EQ(centreOpened, 1) << "announced at once";
    // A reference to the live list, and the lambda counts anew at each call, so effects played
    // between two calls are seen.
    auto& played = VFXManager::Instance().PlayedOneShotVFXs;
    auto centreEffects = [&] {
        return std::count_if(played.begin(), played.end(), [](const LoopVFX& v) { return v.ID == "test_centre_vfx"; });
    };
    // Stops two frames short: a delay of 0.5 gives 5 - 2 = 3 frames, or 0.3 seconds. The four
    // frames after that pass the mark by two, at 0.7 seconds.
    Frames(static_cast<int>(c.delay / 0.1f) - 2);
    EXPECT_EQ(centreEffects(), 0) << "not before the delay";
    Frames(4);
    EXPECT_EQ(centreEffects(), 1);
    // Exploring the centre itself does not open it again.
    Explore(centre);
    EXPECT_EQ(centreOpened, 1);
}

// The delay depends on what completes the outer area: 0.5 seconds after a clue event, 2 seconds
// after a battle.
INSTANTIATE_TEST_SUITE_P(StarMap, Centre,
                         ::testing::Values(CentreCase{"LastAnEvent", true, 0.5f}, CentreCase{"LastABattle", false, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Status, DistancesCountHops) {
    Galaxy()->Diameter = MyInt::From(3);
    ASSERT_TRUE(Generate("test_galaxy", 1));
    StarNode* start = At(0, 0);
    StarNode* next = start->GetLinkedStarNodes().front();
    EXPECT_EQ(start->GetDistance(start), 0);
    EXPECT_EQ(start->GetDistance(next), 1);
    // The centre has no links, so the search finds no path and gives the largest int instead of a
    // hop count.
    EXPECT_EQ(start->GetDistance(At(1, 1)), 2147483647);
    for (StarNode* n : next->GetLinkedStarNodes()) {
        // The start node is itself a neighbour of next, at distance 0. It has only that one link,
        // so any other neighbour of next is exactly two hops away.
        if (n == start) continue;
        EXPECT_EQ(start->GetDistance(n), 2);
    }
}

}  // namespace
