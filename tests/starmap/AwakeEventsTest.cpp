// Awake events and opportunities on a generated fixture galaxy: the cadence of both kinds, which
// exposed nodes an awake event may take, the postponement flag, the awake techs still available,
// and where opportunities go.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GalaxyFixture.h"
#include "campaign/StrategyManager.h"
#include "data/MyFloat.h"
#include "support/SoundRecord.h"

namespace {

using Strings = std::vector<std::string>;

// Base of the tests here: after SetUp no node is exposed, awake events are certain and
// opportunities are off. A test then exposes the nodes it needs, overrides the settings, sets the
// explored count and calls one trigger.
class AwakeEventRolls : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs on a map that was
        // not generated.
        ASSERT_TRUE(Generate("test_galaxy", 7));
        SaveData::Data->IsAllowAwakeEvent = true;
        // Hiding what the generation exposed gives known counts later, and Expose only picks up
        // Hidden nodes.
        for (StarNode* n : Nodes()) n->Status = EStarNodeStatus::Hidden;
        // The setters below write into the row held by the map, so a change made after the
        // generation counts at the next trigger.
        galaxy = Map().ConfigLine;
        ASSERT_TRUE(galaxy);
        // With a start of 0 and a period of 0 each step from count 1 on qualifies, and probability
        // 1 takes chance out of the result.
        SetAwake(0, 0, 1.0f, 5);
        SetOpportunity(0, 0, 0.0f, 0.0f, 5);
        // Three techs without prerequisites also cap the placing: a node needs a tech of its own,
        // so at most three nodes can be awakened.
        for (const char* id : {"awake_a", "awake_b", "awake_c"}) AddTech(id, "Awakeness");
    }
    // Steps qualify only past the start: after = 3 and everyX = 2 give 5, 7, 9, while everyX = 0
    // means each count above after. All four values are overwritten, so a caller restates the ones
    // it wants to keep.
    void SetAwake(int after, int everyX, float probability, int most) {
        galaxy->AwakeEventHappensAfter = MyInt::From(after);
        galaxy->AwakeEventHappensEveryXStage = MyInt::From(everyX);
        galaxy->AwakeEventProbability = MyFloat::From(probability);
        galaxy->AwakeEventMaxCount = MyInt::From(most);
    }
    // The cadence works as in SetAwake. The first chance is rolled by TriggerOpportunity(false),
    // the second by TriggerOpportunity(true).
    void SetOpportunity(int after, int everyX, float probability, float afterEvent, int most) {
        galaxy->OpportunityHappensAfter = MyInt::From(after);
        galaxy->OpportunityHappensEveryXStage = MyInt::From(everyX);
        galaxy->OpportunityProbability = MyFloat::From(probability);
        galaxy->OpportunityProbabilityAfterAEvent = MyFloat::From(afterEvent);
        galaxy->OpportunityMaxCount = MyInt::From(most);
    }
    // Prerequisites are given by tech id. The type text decides whether the row counts as an awake
    // tech or as an opportunity.
    static void AddTech(const std::string& id, const std::string& type, const Strings& prerequisites = {}) {
        auto row = std::make_shared<ItemConfigTech>();
        row->ID = id;
        row->Type = MyString::From(type);
        for (const auto& p : prerequisites) row->PrerequisiteTeches.push_back(MyString::From(p));
        ConfigManager::Instance().GetConfig<ConfigTech>()->AddItemConfig(id, row);
    }
    // Hidden nodes made exposed battles and exposed events, in map order.
    void Expose(int battles, int events) {
        // Battles are served before events. Nodes exposed by an earlier call are skipped, so calls
        // add up: Expose(1, 0) followed by Expose(2, 0) leaves three battles.
        for (StarNode* n : Nodes()) {
            if (n->Status != EStarNodeStatus::Hidden) continue;
            if (battles > 0) {
                n->StageIDs = {"test_stage_any"};
                n->SetEvent("");
                --battles;
            } else if (events > 0) {
                n->SetEvent("test_event");
                --events;
            } else {
                continue;
            }
            n->Status = EStarNodeStatus::Exposed;
        }
        // Both numbers count down as nodes are taken, so a rest above zero means the map ran out
        // of hidden nodes.
        ASSERT_EQ(battles + events, 0) << "the galaxy has too few nodes";
    }
    static int AwakeOn(bool battles) {
        int count = 0;
        for (StarNode* n : Nodes())
            if (n->IsHaveAwakeEvent() && (battles ? n->IsHaveBattle() : n->IsHaveEvent())) ++count;
        return count;
    }
    static std::vector<StarNode*> WithOpportunity() {
        return Map().GetMatchedStarNodes([](StarNode* n) { return n->IsHaveOpportunity(); });
    }
    // Status and explored count stay untouched, so the same exposed nodes can be rolled again.
    static void ClearMarks() {
        for (StarNode* n : Nodes()) {
            n->TriggerAwakeEvent("");
            n->ClearOpportunity();
        }
    }
    static bool Flag() { return SaveData::Data->IsAwakeEventHappensAfterNextExploredStarNode; }
    static StrategyManager& Strategy() { return StrategyManager::Instance(); }

    std::shared_ptr<ItemConfigGalaxy> galaxy;
};

// ---- cadence ----

struct CadenceCase {
    const char* name;
    bool isOpportunity;
    // Passed to both setters, so one pair of numbers is checked against either kind.
    int after, everyX;
    std::vector<int> steps;  // explored counts from 1 to 10 on which the kind happens
};

class Cadence : public AwakeEventRolls, public ::testing::WithParamInterface<CadenceCase> {};

// Probability 1 leaves the cadence as the only thing that decides. For start 3 and period 2, count
// 3 is the start itself and does not fire, 4 is one past it, and 5 is the first hit because 5 - 3
// = 2.
TEST_P(Cadence, HappensOnTheStepsOfItsPeriodAfterItsStart) {
    const CadenceCase& c = GetParam();
    // Three battles keep the awake event above its minimum of two nodes. With fewer it would be
    // postponed, and the flag would carry over into later counts.
    Expose(3, 0);
    AddTech("opportunity", "Opportunity");
    SetAwake(c.after, c.everyX, 1.0f, 1);
    SetOpportunity(c.after, c.everyX, 1.0f, 1.0f, 1);
    std::vector<int> happened;
    for (int count = 1; count <= 10; ++count) {
        // Without this a mark set at count 5 would still be there at 6 and be taken for a new one.
        ClearMarks();
        SaveData::Data->ExploredStarNodeCount = count;
        if (c.isOpportunity)
            Strategy().TriggerOpportunity(false);
        else
            Strategy().TriggerAwakeEvent();
        // Only one trigger ran since the marks were cleared, so at most one of the two terms is
        // above zero. Looking at battles is enough, since no event node was exposed.
        if (AwakeOn(true) + static_cast<int>(WithOpportunity().size()) > 0) happened.push_back(count);
    }
    // Comparing the whole list catches extra steps as well as missed ones.
    EXPECT_EQ(happened, c.steps);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    StrategyManager, Cadence,
    ::testing::Values(CadenceCase{"AwakeAfter3Every2", false, 3, 2, {5, 7, 9}},
                      CadenceCase{"AwakeAfter3EveryStep", false, 3, 0, {4, 5, 6, 7, 8, 9, 10}},
                      CadenceCase{"AwakeFromTheStartEvery3", false, 0, 3, {3, 6, 9}},
                      CadenceCase{"OpportunityAfter3Every2", true, 3, 2, {5, 7, 9}},
                      CadenceCase{"OpportunityAfter3EveryStep", true, 3, 0, {4, 5, 6, 7, 8, 9, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- which exposed nodes an awake event takes ----

struct PlaceCase {
    const char* name;
    // The nodes to expose of each kind, and the maximum passed to SetAwake.
    int battles, events, most;
    // Expected number of awakened nodes of each kind; in these cases at least one of the two is 0,
    // since one event never mixes kinds.
    int onBattles, onEvents;
    // True where the event is put off to a later step, which differs from a step that runs and
    // places nothing.
    bool flag;
    // Last value recorded for the "awaken" state after the trigger.
    const char* awaken;
};

class Placing : public AwakeEventRolls, public ::testing::WithParamInterface<PlaceCase> {};

// A kind is usable from two exposed nodes on. With 3 battles and 2 events both qualify and the
// battles win; with 1 and 3 only the events do; with 1 and 1 neither does, so the flag is set.
TEST_P(Placing, KeepsTheKindWithTwoOrMoreNodesAndPostponesWithoutOne) {
    const PlaceCase& c = GetParam();
    Expose(c.battles, c.events);
    SetAwake(0, 0, 1.0f, c.most);
    SaveData::Data->ExploredStarNodeCount = 1;
    Strategy().TriggerAwakeEvent();
    EXPECT_EQ(AwakeOn(true), c.onBattles);
    EXPECT_EQ(AwakeOn(false), c.onEvents);
    EXPECT_EQ(Flag(), c.flag) << "the postponement flag";
    EXPECT_EQ(testing_support::LastState("awaken"), c.awaken);
    std::set<std::string> ids;
    for (StarNode* n : Nodes())
        if (n->IsHaveAwakeEvent()) ids.insert(n->AwakeEventTechID);
    // The set drops duplicates, so two nodes sharing a tech would make it smaller than the number
    // of awakened nodes.
    EXPECT_EQ(static_cast<int>(ids.size()), c.onBattles + c.onEvents) << "each node gets a tech of its own";
}

// The last case separates a maximum of 0 from a lack of nodes: there are enough battles, so the
// step counts as done, with "yes" and no flag, although nothing is placed.
INSTANTIATE_TEST_SUITE_P(
    StrategyManager, Placing,
    ::testing::Values(PlaceCase{"ThreeBattlesTwoEventsKeepTheBattles", 3, 2, 5, 3, 0, false, "yes"},
                      PlaceCase{"OneBattleThreeEventsKeepTheEvents", 1, 3, 5, 0, 3, false, "yes"},
                      PlaceCase{"OneBattleOneEventPlaceNothing", 1, 1, 5, 0, 0, true, "no"},
                      PlaceCase{"OneUsableNodePlacesNothing", 1, 0, 5, 0, 0, true, "no"},
                      PlaceCase{"MaxCountTwoOfFiveCandidates", 5, 0, 2, 2, 0, false, "yes"},
                      PlaceCase{"MaxCountZeroPlacesNothingYetSaysYes", 3, 0, 0, 0, 0, false, "yes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks the flag through its life: not set by a failed roll, set when too few nodes are found,
// kept on a step off the cadence, and used up by the placing.
TEST_F(AwakeEventRolls, APostponedAwakeEventFiresWithoutARollAtTheNextQualifyingStep) {
    Expose(1, 0);
    // A start of 0 and a period of 2 make counts 2 and 4 qualify and 3 not.
    SetAwake(0, 2, 0.0f, 5);
    SaveData::Data->ExploredStarNodeCount = 2;
    SaveData::Data->IsAwakeEventHappensAfterNextExploredStarNode = false;
    // A roll of probability 0 never passes: only the flag lets the step place.
    Strategy().TriggerAwakeEvent();
    EXPECT_FALSE(Flag()) << "the roll failed before the candidates were looked at";
    // Now the roll passes at the same count, so the single battle is what stops the placing.
    SetAwake(0, 2, 1.0f, 5);
    Strategy().TriggerAwakeEvent();
    ASSERT_TRUE(Flag()) << "one usable node postpones";
    // Back to probability 0, so a later placing can only come from the flag.
    SetAwake(0, 2, 0.0f, 5);
    // Adds to the battle exposed above, which makes three candidates for the three awake techs.
    Expose(2, 0);
    SaveData::Data->ExploredStarNodeCount = 3;
    Strategy().TriggerAwakeEvent();
    EXPECT_TRUE(Flag()) << "a step off the cadence keeps the flag";
    EXPECT_EQ(AwakeOn(true), 0);
    SaveData::Data->ExploredStarNodeCount = 4;
    Strategy().TriggerAwakeEvent();
    EXPECT_EQ(AwakeOn(true), 3) << "placed at probability 0";
    EXPECT_FALSE(Flag());
}

// Three battles and the default probability 1 would place at count 1, so the run's switch alone
// stops it. Being switched off does not postpone either.
TEST_F(AwakeEventRolls, NothingIsPlacedWhileTheRunDoesNotAllowAwakeEvents) {
    Expose(3, 0);
    SaveData::Data->IsAllowAwakeEvent = false;
    SaveData::Data->ExploredStarNodeCount = 1;
    Strategy().TriggerAwakeEvent();
    EXPECT_EQ(AwakeOn(true), 0);
    EXPECT_FALSE(Flag());
    EXPECT_EQ(testing_support::LastState("awaken"), "no");
}

// Completing awake_a does two things at once: it leaves the list itself and opens awake_next,
// which names it as prerequisite. Owning awake_a does neither.
TEST_F(AwakeEventRolls, AnAwakeTechNeedsItsAwakePrerequisitesCompletedNotOwned) {
    AddTech("awake_next", "Awakeness", {"awake_a"});
    auto available = [&] {
        Strings ids;
        for (const auto& row : Strategy().GetUncompletedAwakeEventTeches()) ids.push_back(row->ID);
        // Sorted so that the checks depend on which techs are offered and not on their order.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(available(), (Strings{"awake_a", "awake_b", "awake_c"}));
    SaveData::Data->PlayerTeches = {"awake_a"};
    EXPECT_EQ(available(), (Strings{"awake_a", "awake_b", "awake_c"})) << "an owned tech is no completed awake event";
    SaveData::Data->CompletedAwakeEvent = {"awake_a"};
    EXPECT_EQ(available(), (Strings{"awake_b", "awake_c", "awake_next"}));
}

// The roll passes and the nodes suffice, so the step ends with "yes" as it does for a maximum of
// 0. The flag stays down: only a lack of nodes postpones.
TEST_F(AwakeEventRolls, NoAwakeTechLeftPlacesNothingWithoutPostponing) {
    Expose(3, 0);
    SaveData::Data->CompletedAwakeEvent = {"awake_a", "awake_b", "awake_c"};
    SaveData::Data->ExploredStarNodeCount = 1;
    Strategy().TriggerAwakeEvent();
    EXPECT_EQ(AwakeOn(true), 0);
    EXPECT_FALSE(Flag());
    EXPECT_EQ(testing_support::LastState("awaken"), "yes");
}

// ---- opportunities ----

TEST_F(AwakeEventRolls, AnOpportunityGoesOnBattlesWithoutAnAwakeEventUpToTheMaximum) {
    AddTech("opportunity", "Opportunity");
    // The two event nodes are there to be passed over.
    Expose(4, 2);
    SaveData::Data->ExploredStarNodeCount = 1;
    std::vector<StarNode*> battles =
        Map().GetMatchedStarNodes([](StarNode* n) { return n->Status == EStarNodeStatus::Exposed && n->IsHaveBattle(); });
    ASSERT_EQ(battles.size(), 4u);
    // Takes one battle out of the four, leaving three candidates.
    battles[0]->TriggerAwakeEvent("awake_a");
    // The maximum of 5 lies above the three candidates, so the exclusions decide the result and
    // not the limit.
    SetOpportunity(0, 0, 1.0f, 0.0f, 5);
    Strategy().TriggerOpportunity(false);
    std::vector<StarNode*> got = WithOpportunity();
    // Both lists come from GetMatchedStarNodes, so they can be compared in order.
    EXPECT_EQ(got, (std::vector<StarNode*>{battles[1], battles[2], battles[3]}));
    EXPECT_EQ(got.front()->OpportunityTechID, "opportunity");

    // This also frees battles[0] from its awake event. Four battles are open again, and only the
    // maximum of 1 holds the count down.
    ClearMarks();
    SetOpportunity(0, 0, 1.0f, 0.0f, 1);
    Strategy().TriggerOpportunity(false);
    EXPECT_EQ(WithOpportunity().size(), 1u) << "the maximum";
}

struct ChanceCase {
    const char* name;
    // Each case sets one chance to 1 and the other to 0, so the result tells which of them was
    // rolled.
    float afterBattle, afterEvent;
    bool isEventFinished;
    bool placed;
};

class OpportunityChance : public AwakeEventRolls, public ::testing::WithParamInterface<ChanceCase> {};

// The event chance replaces the battle chance and is not added to it: with 1 and 0 a step after an
// event places nothing.
TEST_P(OpportunityChance, AStepAfterAnEventRollsTheEventChance) {
    const ChanceCase& c = GetParam();
    AddTech("opportunity", "Opportunity");
    Expose(2, 0);
    SaveData::Data->ExploredStarNodeCount = 1;
    SetOpportunity(0, 0, c.afterBattle, c.afterEvent, 5);
    Strategy().TriggerOpportunity(c.isEventFinished);
    EXPECT_EQ(!WithOpportunity().empty(), c.placed);
}

INSTANTIATE_TEST_SUITE_P(StrategyManager, OpportunityChance,
                         ::testing::Values(ChanceCase{"AfterABattle", 1.0f, 0.0f, false, true},
                                           ChanceCase{"AfterAnEventTheBattleChanceDoesNotCount", 1.0f, 0.0f, true, false},
                                           ChanceCase{"AfterAnEvent", 0.0f, 1.0f, true, true},
                                           ChanceCase{"AfterABattleTheEventChanceDoesNotCount", 0.0f, 1.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No tech of type "Opportunity" is added, while both chances are 1 and battles are open. The
// missing rows are thus the only reason for an empty result, and they must not log an error.
TEST_F(AwakeEventRolls, WithoutOpportunityRowsTheNodesStayAsTheyAre) {
    Expose(3, 0);
    SaveData::Data->ExploredStarNodeCount = 1;
    SetOpportunity(0, 0, 1.0f, 1.0f, 5);
    Strategy().TriggerOpportunity(false);
    EXPECT_TRUE(WithOpportunity().empty());
    EXPECT_FALSE(HasError("")) << (errors.empty() ? "" : errors.front());
}

}  // namespace
