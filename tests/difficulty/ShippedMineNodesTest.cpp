// The chain and ring galaxies of the difficulty menu hold one minefield on their main line, at every
// size: a battle node whose stage is the shipped mine stage, beside the boss, king and stargate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"
#include "starmap/GalaxyFixture.h"

namespace {

// One parameter of the suite: a galaxy row and an index into the size options. The suite pairs two
// galaxies with sizes 0 to 2, so each test body runs six times.
struct MineCase {
    const char* galaxy;
    int sizeOption;
};

class ShippedMineNodes : public GalaxyFixture, public testing::WithParamInterface<MineCase> {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        // The tables come from the source tree's shipped data, so a change to those files can fail
        // this test without any change in code.
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        SaveData::Data->DifficultyList = {"main_difficulty_1"};
        // A new run's purse: every shipped currency at 0.
        SaveData::Data->Money.Clear();
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigMoney>()->GetAllItems())
            SaveData::Data->Money[id] = 0;
    }
};

TEST_P(ShippedMineNodes, OneMainLineNodeIsTheMinefield) {
    UserData::Data->GalaxySizeOption = GetParam().sizeOption;
    // Fixed seeds make a failing layout repeatable, and the trace names the seed that failed.
    for (unsigned seed : {3u, 11u, 27u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(Generate(GetParam().galaxy, seed));
        std::vector<StarNode*> mines;
        int special = 0;
        for (StarNode* node : Nodes()) {
            if (node->IsMineStarNode()) mines.push_back(node);
            // Each predicate adds 1 when true, so a node of two kinds counts twice. The sum of 3
            // below stands for one boss, one king and one stargate.
            special += node->IsBossStarNode() + node->IsKingStarNode() + node->IsStargateNode();
        }
        // Fatal on purpose: front() on an empty vector is undefined, so the body must stop here
        // when no mine was generated.
        ASSERT_EQ(mines.size(), 1u);
        StarNode* mine = mines.front();
        EXPECT_EQ(mine->StageIDs, std::vector<std::string>{"main_stage_mine_1"});
        EXPECT_EQ(mine->Coordinate.Col, 0) << "a side node of a chain or a ring carries an event, not a battle";
        EXPECT_TRUE(mine->IsHaveBattle());
        EXPECT_GE(mine->Depth, 1);
        EXPECT_EQ(special, 3) << "the minefield took the place of the boss, the king or the stargate";
        // The streamed text is evaluated only when the check fails, so front() is not reached
        // while errors is empty.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Galaxies, ShippedMineNodes,
                         testing::Values(MineCase{"main_galaxy_custom_3", 0}, MineCase{"main_galaxy_custom_3", 1},
                                         MineCase{"main_galaxy_custom_3", 2}, MineCase{"main_galaxy_custom_4", 0},
                                         MineCase{"main_galaxy_custom_4", 1}, MineCase{"main_galaxy_custom_4", 2}),
                         [](const auto& info) {
                             // Gives names such as main_galaxy_custom_3_size0. GoogleTest accepts
                             // only letters, digits and underscores here, and the names must
                             // differ within the suite.
                             return std::string(info.param.galaxy) + "_size" + std::to_string(info.param.sizeOption);
                         });

}  // namespace
