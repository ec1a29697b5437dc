// The strategy phase on a generated fixture galaxy: the campaign step and its order, the feature
// switches, the mine node's guide, the lasting effects of a run and the next-run gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/TechEffect.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/records/OneCard.h"
#include "GalaxyFixture.h"

namespace {

// Starts from a generated galaxy with its save records in place. The tests change nodes, the run
// record or the profile directly, put StrategyManager through a step or an entry, and compare what
// the records hold afterwards. If generation fails, SetUp fails fatally and the body does not run.
class StrategyPhase : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        ASSERT_TRUE(Generate("test_galaxy", 7));
    }
    static StrategyManager& Strategy() { return StrategyManager::Instance(); }
    std::vector<StarNode*> WithStatus(EStarNodeStatus status) const {
        return Map().GetMatchedStarNodes([status](StarNode* n) { return n->Status == status; });
    }
    // Finds the record by the node's Index, not by its place in the list, and skips empty slots.
    // The pointer belongs to the save data and is null when the node has no record, so callers
    // that dereference it need a node that is known to be saved.
    static const StarNodeData* RecordOf(const StarNode* node) {
        for (const auto& r : SaveData::Data->StarNodeData)
            if (r && r->Index == node->Index) return r.get();
        return nullptr;
    }
};

TEST_F(StrategyPhase, StepCountsClearsOpportunitiesCompletesExposedAwakeEventsThenWritesTheNodes) {
    auto hidden = WithStatus(EStarNodeStatus::Hidden);
    // Elements 0 to 2 are used below; with fewer hidden nodes the indexing would run past the end,
    // so the test stops here.
    ASSERT_GE(hidden.size(), 3u);
    std::vector<StarNode*> exposed{hidden[1], hidden[2]};
    // The status is written directly, so the two nodes become exposed without a step that would
    // change the count.
    for (StarNode* node : exposed) node->Status = EStarNodeStatus::Exposed;
    exposed[0]->TriggerOpportunity("test_opportunity");
    exposed[1]->TriggerAwakeEvent("test_awake");
    hidden[0]->TriggerAwakeEvent("test_awake_hidden");

    // What the record holds at the moment the nodes are written is what the step did before it.
    std::vector<int> syncs;
    // These start at values the checks reject: if the listener never ran, -1 is not 1 and both
    // flags would still be true.
    int countAtSync = -1;
    bool opportunityAtSync = true, awakeAtSync = true;
    std::string hiddenAwakeInRecord;
    auto onSync = [&](int index) {
        syncs.push_back(index);
        countAtSync = SaveData::Data->ExploredStarNodeCount;
        opportunityAtSync = !RecordOf(exposed[0])->OpportunityTechID.empty();
        awakeAtSync = !RecordOf(exposed[1])->AwakeEventTechID.empty();
        hiddenAwakeInRecord = RecordOf(hidden[0])->AwakeEventTechID;
    };
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Saves_SyncData, this, onSync);
    Strategy().PrepareInitStrategy(true, true, false, false);

    // Exactly one write, with index 1. A second write would add an entry, and the values above
    // would then come from the later one.
    EXPECT_EQ(syncs, std::vector<int>{1});
    EXPECT_EQ(countAtSync, 1);
    EXPECT_FALSE(opportunityAtSync) << "opportunities last until the next step";
    EXPECT_FALSE(awakeAtSync) << "an awake event still standing on an exposed node completes";
    EXPECT_EQ(hiddenAwakeInRecord, "test_awake_hidden") << "a node that is not exposed keeps its awake event";
    // Only the exposed node's event is listed; the hidden node's event is neither completed nor
    // removed.
    EXPECT_EQ(SaveData::Data->CompletedAwakeEvent, std::vector<std::string>{"test_awake"});
    EXPECT_TRUE(SaveData::Data->IsRefreshBlackMarket);

    // A step that is not a win counts but writes nothing.
    syncs.clear();
    Strategy().PrepareInitStrategy(false, false, false, true);
    EXPECT_TRUE(syncs.empty());
    EXPECT_EQ(SaveData::Data->ExploredStarNodeCount, 2);
}

// Pointers to members let one test body drive every switch. The counter is an int because openings
// add up, and event is null for a switch that announces nothing.
struct SwitchCase {
    const char* name;
    void (StrategyManager::*change)(bool);
    int StrategyManager::*counter;
    const GameEventName<bool>* event;
};

class FeatureSwitches : public GalaxyFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(FeatureSwitches, StackOpeningsAndClosingsAndTellEachChange) {
    const SwitchCase& c = GetParam();
    StrategyManager& strategy = StrategyManager::Instance();
    std::vector<bool> told;
    if (c.event) GameEventDispatcher::Instance().AddListener(*c.event, this, [&](bool on) { told.push_back(on); });
    (strategy.*c.change)(true);
    (strategy.*c.change)(true);
    (strategy.*c.change)(false);
    // 1 + 1 - 1 = 1, so a single closing does not undo two openings.
    EXPECT_EQ(strategy.*c.counter, 1) << "two openings and one closing leave the feature on";
    strategy.ClearStrategy(false);
    EXPECT_EQ(strategy.*c.counter, 0);
    (strategy.*c.change)(false);
    EXPECT_EQ(strategy.*c.counter, -1) << "a closing on a closed switch goes below zero";
    (strategy.*c.change)(true);
    EXPECT_EQ(strategy.*c.counter, 0) << "so the next opening leaves it closed";
    if (c.event) {
        // The event carries whether the counter is above zero, not the argument that was passed.
        // The counters 1, 2, 1, then -1 and 0 after the clear, give true, true, true, false,
        // false. The first closing therefore tells true, the last opening tells false, and the
        // reset in ClearStrategy tells nothing.
        EXPECT_EQ(told, (std::vector<bool>{true, true, true, false, false}));
    }
}

// The last function names each case after its switch. The framework needs these names to be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    StrategyPhase, FeatureSwitches,
    ::testing::Values(
        SwitchCase{"BlackMarket", &StrategyManager::ActiveBlackMarket, &StrategyManager::IsOpenBlackMarket,
                   &CommonValue::GameEvent_Strategy_IsBlackMarketActive},
        SwitchCase{"Refresh", &StrategyManager::ActiveBlackMarketRefresh, &StrategyManager::IsOpenBlackMarketRefresh,
                   &CommonValue::GameEvent_Strategy_IsBlackMarketRefreshActive},
        SwitchCase{"TechTrading", &StrategyManager::ActiveTechTrading, &StrategyManager::IsOpenTechTrading,
                   &CommonValue::GameEvent_Strategy_IsTechTradingActive},
        SwitchCase{"Upgrade", &StrategyManager::ActiveBlackMarketUpgrade, &StrategyManager::IsOpenBlackMarketUpgrade,
                   &CommonValue::GameEvent_Strategy_IsBlackMarketUpgradeActive},
        SwitchCase{"NoPrerequisite", &StrategyManager::SetStructureNotNeedPrerequiste,
                   &StrategyManager::IsStructureNotNeedPrerequiste, nullptr},
        SwitchCase{"AlwaysCorrect", &StrategyManager::SetStructureAlwaysCorrect,
                   &StrategyManager::IsStructureAlwaysCorrect, nullptr}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(StrategyPhase, MineNodeShowsItsGuideOnTheFirstTwoEntriesOnly) {
    StarNode* node = WithStatus(EStarNodeStatus::Exposed).front();
    node->StageIDs = {"test_stage_mine"};
    // The stage list alone turns an ordinary exposed node into a mine node; if it did not, the
    // counts below would mean nothing.
    ASSERT_TRUE(node->IsMineStarNode());
    // Counts the entries instead of looking for one, since the profile's list may hold the same
    // guide twice and that number is what limits it.
    auto twos = [] {
        const auto& shown = UserData::Data->ShowedGuide;
        return std::count(shown.begin(), shown.end(), 2);
    };
    // Four entries in a row: the count grows to 1 and 2, then stays at 2.
    for (long expected : {1, 2, 2, 2}) {
        Strategy().StartStarNodeStage(node, nullptr);
        EXPECT_EQ(twos(), expected);
    }
    // The guide galaxy never shows it.
    UserData::Data->ShowedGuide.clear();
    // The list was emptied just above, so the limit of two cannot be what keeps the guide away;
    // only the flag can.
    Map().IsInGuideGalaxy = true;
    Strategy().StartStarNodeStage(node, nullptr);
    EXPECT_EQ(twos(), 0);
}

TEST_F(StrategyPhase, LastingEffectsRunOncePerStartOrClearNeverOnTheWayBackFromABattle) {
    SaveDataStruct& run = *SaveData::Data;
    run.GalaxyID = "test_galaxy";
    run.EventEffects = {"test_effect_a", "test_effect_b"};
    run.CompletedAwakeEvent = {"test_awake"};
    SaveData::SyncFrom(1);
    auto& triggered = TechEffect::TriggeredIDs();
    // The list is shared by the whole program, so whatever ran before this point must not count.
    triggered.clear();
    int entered = 0;
    // Entering is finished over several frames and reported through the callback, so the test runs
    // frames until the number rises or the limit is reached. Here the third argument is false and
    // the fourth true; the return from a battle below swaps them.
    Strategy().InitStrategy(false, [&] { ++entered; }, false, true, "test_galaxy");
    RunUntil([&] { return entered == 1; }, 50);
    // The effects run in the order in which the run record lists them.
    EXPECT_EQ(triggered, (std::vector<std::string>{"test_effect_a", "test_effect_b"}));
    EXPECT_EQ(run.CompletedAwakeEvent, std::vector<std::string>{"test_awake"}) << "re-applied, not recorded again";

    Strategy().InitStrategy(false, [&] { ++entered; }, true, false, "test_galaxy");
    RunUntil([&] { return entered == 2; }, 50);
    // RunUntil may also stop at its limit, so this tells a finished entry that applied nothing
    // from one that never finished.
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(triggered.size(), 2u) << "coming back from a battle re-applies nothing";

    Strategy().ClearStrategy(true);
    EXPECT_EQ(Strategy().ActiveStructureTier, 1);
    Strategy().InitStrategy(false, [&] { ++entered; }, false, true, "test_galaxy");
    RunUntil([&] { return entered == 3; }, 600);
    // Two from the first entry and two more now: ClearStrategy lets the effects be applied again,
    // which a return from battle does not.
    EXPECT_EQ(triggered.size(), 4u) << "after the run was cleared, a continue re-applies everything";
}

TEST_F(StrategyPhase, NewRunGetsACopyOfTheGiftCardAndTheProfileKeepsItsRecord) {
    // The galaxy from SetUp goes first, so that the new run starts from an empty map.
    Map().ClearStarNodes();
    auto gift = OneCard::Create("test_card", false);
    // A marker on the gift: had the run taken the record as it is, its card would read 3 instead
    // of the -1 checked below.
    gift->HealthIfUnit = 3;
    UserData::Data->NextGameCard = gift;
    UserData::Data->NextGameBandwidthLimit = 2;
    SaveData::Data->GalaxyID = "test_galaxy";
    bool entered = false;
    Strategy().InitStrategy(true, [&] { entered = true; }, false, true, "test_galaxy");
    RunUntil([&] { return entered; }, 600);
    ASSERT_TRUE(entered);
    ASSERT_EQ(SaveData::Data->PlayerDeck.size(), 1u);
    const auto& card = SaveData::Data->PlayerDeck.front();
    // Compares addresses, not contents: with a shared record, a change made during the run would
    // reach the gift in the profile.
    EXPECT_NE(card.get(), gift.get()) << "the run deck has a record of its own";
    EXPECT_EQ(card->ID, "test_card");
    EXPECT_EQ(card->HealthIfUnit, -1);
    EXPECT_EQ(gift->HealthIfUnit, 3) << "the stored gift is not rewritten by the run";
    // The bandwidth gift arrives in the run record as an extra amount on top of the limit.
    EXPECT_EQ(SaveData::Data->ExtraPlayerBandwidthLimit, 2);
}

}  // namespace
