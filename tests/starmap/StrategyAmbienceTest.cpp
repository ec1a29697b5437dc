// The star map's sound parameters and states follow the map: how much is explored, which structures
// stand, whether an awake event threatens; the sky follows the insane mode and the layers hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GalaxyFixture.h"
#include "campaign/StrategyManager.h"
#include "core/Factory.h"
#include "data/RandomFloat.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "presentation/AudioManager.h"
#include "support/SoundRecord.h"

namespace {

// A fixture for tests that make the map by hand, ask StrategyManager to look at it, and then read
// back the last parameter or state that was recorded. A check method tells the sound system
// nothing until it is called, so each test changes the map first, calls the check, and only then
// reads the record.
class StrategyAmbience : public GalaxyFixture {
protected:
    // A map of `total` nodes in rows of ten, the first `explored` of them explored.
    void MakeMap(int total, int explored) {
        // Nodes already on the map would count in the total and shift the percentages, so they go
        // first.
        Map().ClearStarNodes();
        for (int i = 0; i < total; ++i) {
            // Rows open at index 0, 10, 20 and so on, before the push below, so back() has a row
            // to return. A total of 0 never enters the loop and leaves no rows.
            if (i % 10 == 0) Map().StarNodes.emplace_back();
            platform::Transform* t = Factory::Instance().Create("StarNode", scene->StarNodeLayer->transform());
            StarNode* node = t->gameObject()->GetComponent<StarNode>();
            node->Index = i;
            // The rest are Exposed, which counts towards the total but not as explored: 10 of 30
            // must come out as 33.33.
            node->Status = i < explored ? EStarNodeStatus::Explored : EStarNodeStatus::Exposed;
            Map().StarNodes.back().push_back(node);
        }
    }
    static StrategyManager& Strategy() { return StrategyManager::Instance(); }
};

// One map and what it must sound like; percentage is on a scale of 0 to 100, not 0 to 1.
struct ExplorationCase {
    int total, explored;
    float percentage;
    const char* state;
};

class Exploration : public StrategyAmbience, public ::testing::WithParamInterface<ExplorationCase> {};

TEST_P(Exploration, SetsTheParameterAndTheProgressState) {
    const ExplorationCase& c = GetParam();
    MakeMap(c.total, c.explored);
    Strategy().CheckExplorationRTPC();
    // The fallback of -1 matches no case, so a parameter that was never set fails instead of
    // passing as 0.
    EXPECT_NEAR(testing_support::LastRTPC("exploration").value_or(-1), c.percentage, 0.01f);
    EXPECT_EQ(testing_support::LastState("progress"), c.state);
    EXPECT_EQ(Strategy().GetMusicProgressValue(), c.state);
}

// The cases close in on the borders between the states: 9 of 30 is 30 and stays in progress_1, 10
// of 30 is 33.33 and enters progress_2, 20 of 30 is 66.67 and enters progress_3. The map of 3
// shows that the share decides, not the number of nodes. The empty map must give 0 instead of
// dividing by zero.
INSTANTIATE_TEST_SUITE_P(StrategyAmbience, Exploration,
                         ::testing::Values(ExplorationCase{30, 10, 33.33f, "progress_2"},
                                           ExplorationCase{30, 9, 30, "progress_1"},
                                           ExplorationCase{30, 0, 0, "progress_1"},
                                           ExplorationCase{30, 20, 66.67f, "progress_3"},
                                           ExplorationCase{3, 2, 66.67f, "progress_3"},
                                           ExplorationCase{0, 0, 0, "progress_1"}));

TEST_F(StrategyAmbience, GuideGalaxyPlaysTheLastProgressWhateverIsExplored) {
    // 1 of 30 is about 3.3 percent, which outside the guide galaxy means progress_1, so progress_3
    // can only come from the flag.
    MakeMap(30, 1);
    Map().IsInGuideGalaxy = true;
    Strategy().CheckExplorationRTPC();
    EXPECT_EQ(testing_support::LastState("progress"), "progress_3");
    EXPECT_EQ(Strategy().GetMusicProgressValue(), "progress_1") << "the value kept after a battle has no guide rule";
}

TEST_F(StrategyAmbience, StructureParameterIsItsTypesShareOfTheNodes) {
    auto& config = ConfigManager::Instance();
    auto type = std::make_shared<ItemConfigStructureType>();
    type->ID = "test_type";
    type->AudioRTPC = MyString::From("structure_test");
    config.GetConfig<ConfigStructureType>()->AddItemConfig(type->ID, type);
    // This type leaves AudioRTPC unset, to show that its structures are counted without a
    // parameter being sent under an empty name.
    auto silent = std::make_shared<ItemConfigStructureType>();
    silent->ID = "test_type_silent";
    config.GetConfig<ConfigStructureType>()->AddItemConfig(silent->ID, silent);
    for (auto [id, typeID] : {std::pair{"test_structure", "test_type"}, std::pair{"test_quiet", "test_type_silent"}}) {
        auto row = std::make_shared<ItemConfigStructure>();
        row->ID = id;
        row->Type = MyString::From(typeID);
        config.GetConfig<ConfigStructure>()->AddItemConfig(row->ID, row);
    }
    // With 20 nodes, three structures of the type make 3 / 20 = 15 percent. The quiet structure on
    // node 5 must not raise that share.
    MakeMap(20, 20);
    for (int i = 0; i < 3; ++i) Map().GetNode(i)->BuildStructure("test_structure", false, false, true);
    Map().GetNode(5)->BuildStructure("test_quiet", false, false, true);
    Strategy().CheckStructureRTPC();
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("structure_test").value_or(-1), 15);
    EXPECT_FALSE(testing_support::LastRTPC("").has_value()) << "a type without a parameter name sets nothing";

    // The last structure of a type gone, its parameter keeps its last value.
    for (int i = 0; i < 3; ++i) Map().GetNode(i)->RemoveStructure(true, true);
    testing_support::ClearSoundRecords();
    Strategy().CheckStructureRTPC();
    // Both outcomes of keeping the value pass: nothing recorded falls back to 15, and 15 sent
    // again is 15. A reset to 0 would fail.
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("structure_test").value_or(15), 15);
}

TEST_F(StrategyAmbience, AwakenStateTellsWhetherAnyNodeCarriesAnAwakeEvent) {
    MakeMap(5, 0);
    Strategy().CheckAwakenState();
    EXPECT_EQ(testing_support::LastState("awaken"), "no");
    // One node of five is enough for the state to turn to yes.
    Map().GetNode(3)->TriggerAwakeEvent("test_awake");
    Strategy().CheckAwakenState();
    EXPECT_EQ(testing_support::LastState("awaken"), "yes");
}

TEST_F(StrategyAmbience, SkyFollowsTheInsaneModeAndTheLayersHideWithTheNodePanel) {
    Strategy().OpenInsaneMode(true);
    EXPECT_FALSE(scene->NormalGalaxy->activeSelf());
    EXPECT_TRUE(scene->InsaneGalaxy->activeSelf());
    Strategy().ClearStrategy(false);
    // The sky objects are compared after this refresh, which brings them in line with the mode
    // that ClearStrategy has just reset.
    Strategy().RefreshStarBackground();
    EXPECT_TRUE(scene->NormalGalaxy->activeSelf()) << "clearing the run leaves the insane mode";
    EXPECT_FALSE(scene->InsaneGalaxy->activeSelf());

    Strategy().HideAllStarNodeLayers();
    EXPECT_FALSE(scene->StarNodeLayer->activeSelf());
    EXPECT_FALSE(scene->StarLinkLayer->activeSelf());
    Strategy().ShowAllStarNodeLayers();
    EXPECT_TRUE(scene->StarNodeLayer->activeSelf());
    EXPECT_TRUE(scene->StarLinkLayer->activeSelf());
}

TEST_F(StrategyAmbience, DialogCountdownStartsOnEnteringAndStopsForAStage) {
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_TRUE(settings);
    // A known range replaces the configured one before EnterStrategy draws from it, so the bounds
    // below are certain.
    settings->DialogTimeIntervalInStrategyFirstTime =
        std::make_shared<RandomFloat>(MyFloat::From(20), MyFloat::From(30));
    MakeMap(3, 0);
    Strategy().EnterStrategy();
    EXPECT_GE(Strategy().DialogCountdown, 20);
    EXPECT_LE(Strategy().DialogCountdown, 30);
    Strategy().StartStage({"test_stage_any"}, -1, nullptr);
    // The stopped countdown has exactly this value. Comparing for equality again after some frames
    // shows that they no longer subtract from it.
    EXPECT_EQ(Strategy().DialogCountdown, -1000);
    // Stopped, it stays stopped however long the frames run.
    Frames(5);
    EXPECT_EQ(Strategy().DialogCountdown, -1000);
}

}  // namespace
