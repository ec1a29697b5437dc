#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "data/ConfigManager.h"
#include "data/tables/SmallTables.h"
#include "effects/EffectManager.h"
#include "support/WorldFixture.h"

namespace {

class WhiteHoles : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
        neutral.PlayerOwnership = EPlayerOwnership::Neutral;
        PlayerManager::Instance().PlayerList = {&neutral};
    }
    std::shared_ptr<ItemConfigWhiteHole> Row(const std::string& id) {
        return ConfigManager::Instance().GetConfig<ConfigWhiteHole>()->GetItem(id);
    }
    // Finishes the running effects one at a time, noting their order.
    std::string RunAll() {
        std::string order;
        auto& running = EffectManager::Instance().Running;
        while (!running.empty()) {
            EXPECT_EQ(running.size(), 1u);  // strictly one after another
            auto e = running.front();
            EXPECT_EQ(e->Caster, &neutral);
            order += e->EffectID + ",";
            e->Finish();
        }
        return order;
    }
    Player neutral;
};

TEST_F(WhiteHoles, SubWhiteHolesRunDepthFirstAndTheCallbackOnce) {
    int calls = 0;
    Row("w_top")->CreateEffect([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RunAll(), "e_top,e_a,e_a1,e_b,");
    EXPECT_EQ(calls, 1);
}

TEST_F(WhiteHoles, AnEmptyEffectCompletesAtOnceWithoutSubs) {
    int calls = 0;
    Row("empty")->CreateEffect([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(EffectManager::Instance().Running.empty());
}

TEST_F(WhiteHoles, RandomRowComesFromTheTable) {
    auto row = ConfigWhiteHole::GetRandomItem();
    ASSERT_TRUE(row);
    EXPECT_TRUE(ConfigManager::Instance().GetConfig<ConfigWhiteHole>()->IsIDExist(row->ID));
}

}  // namespace
