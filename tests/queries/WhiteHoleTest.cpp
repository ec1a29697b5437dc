/*
 * Loads the data tables and runs rows of the white hole table, with one neutral player as the
 * whole player list. A row's CreateEffect starts effects through EffectManager, and the tests read
 * the order back from its list and count how often the completion callback runs. No test advances
 * a frame, so what they check has happened by the time CreateEffect returns.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "presentation/MainScene.h"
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
        // The host of every effect step.
        platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
    }
    std::shared_ptr<ItemConfigWhiteHole> Row(const std::string& id) {
        return ConfigManager::Instance().GetConfig<ConfigWhiteHole>()->GetItem(id);
    }
    // The effects started so far, in order.
    std::string Started() {
        std::string order;
        // Also checks each effect's caster, so a wrong one fails whichever test asks for the
        // order.
        for (const auto& e : EffectManager::Instance().Effects) {
            EXPECT_EQ(e->OriginalCaster, &neutral);
            order += e->EffectID + ",";
        }
        return order;
    }
    Player neutral;
};

TEST_F(WhiteHoles, SubWhiteHolesRunDepthFirstAndTheCallbackOnce) {
    int calls = 0;
    Row("w_top")->CreateEffect([&] { ++calls; });
    // e_a1 comes before e_b: a sub's own subs start before its next sibling.
    EXPECT_EQ(Started(), "e_top,e_a,e_a1,e_b,");
    EXPECT_EQ(calls, 1);
}

TEST_F(WhiteHoles, AnEmptyEffectCompletesAtOnceWithoutSubs) {
    int calls = 0;
    Row("empty")->CreateEffect([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(EffectManager::Instance().Effects.empty());
}

TEST_F(WhiteHoles, RandomRowComesFromTheTable) {
    auto row = ConfigWhiteHole::GetRandomItem();
    ASSERT_TRUE(row);
    EXPECT_TRUE(ConfigManager::Instance().GetConfig<ConfigWhiteHole>()->IsIDExist(row->ID));
}

}  // namespace
