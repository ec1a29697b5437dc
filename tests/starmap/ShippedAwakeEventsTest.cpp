// The shipped galaxy's awake events: a run that allows them meets one on the map within its first
// explored nodes, and one left standing completes at the next step; the shipped difficulty allows them.
#include <gtest/gtest.h>

#include "GalaxyFixture.h"
#include "campaign/StrategyManager.h"
#include "data/TernaryBool.h"
#include "platform/engine/Application.h"

namespace {

class ShippedAwakeEvents : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
    // The player explores an exposed node that carries no awake event, as far from the boss as can be.
    static bool ExploreOneNode() {
        StarNode* next = nullptr;
        for (StarNode* n : Nodes())
            if (!next && n->Status == EStarNodeStatus::Exposed && !n->IsHaveAwakeEvent() && !n->IsBossStarNode())
                next = n;
        if (!next) return false;
        next->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
        StrategyManager::Instance().PrepareInitStrategy(true, false, false, false);
        return true;
    }
    static int AwakeOnMap() {
        int count = 0;
        for (StarNode* n : Nodes()) count += n->IsHaveAwakeEvent();
        return count;
    }
};

TEST_F(ShippedAwakeEvents, TheDefaultDifficultyAllowsThem) {
    auto* difficulties = ConfigManager::Instance().GetConfig<ConfigDifficulty>();
    auto row = difficulties->GetItem("main_difficulty_1");
    ASSERT_TRUE(row);
    EXPECT_EQ(TernaryBool::ValueOf(row->AllowAwakeEvent), std::optional<bool>(true));
}

TEST_F(ShippedAwakeEvents, OneAppearsWithinTheFirstExploredNodesAndCompletesWhenLeftStanding) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->IsAllowAwakeEvent = true;
        StrategyManager::Instance().ClearStrategy(false);
        ASSERT_TRUE(Generate("main_galaxy_1", seed));
        int firstSeen = 0;
        for (int step = 1; step <= 5 && SaveData::Data->CompletedAwakeEvent.empty(); ++step) {
            ASSERT_TRUE(ExploreOneNode()) << "seed " << seed << " step " << step;
            if (!firstSeen && AwakeOnMap() > 0) firstSeen = step;
        }
        EXPECT_GE(firstSeen, 1) << "seed " << seed;
        EXPECT_LE(firstSeen, 3) << "seed " << seed;
        ASSERT_FALSE(SaveData::Data->CompletedAwakeEvent.empty()) << "seed " << seed;
        auto row = ConfigManager::Instance().GetConfig<ConfigTech>()->GetItem(SaveData::Data->CompletedAwakeEvent[0]);
        EXPECT_EQ(MyString::ToText(row->Type), "Awakeness");
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
