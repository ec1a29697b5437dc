// A new run on the chain galaxy of the difficulty menu meets its minefield: the node shows the mine
// mark, Explore on it shows the sweep's guide until a key is pressed, and the mine stage starts under
// fog, with the card panels put away.
#include <gtest/gtest.h>

#include <string>

#include "battle/StageManager.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/ImagePath.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Random.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/RunOnStarMap.h"
#include "support/RunSteps.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::UiDriver;

class MineNodeInARun : public testing_support::WorldFixture {
protected:
    UiDriver ui{3000};
};

TEST_F(MineNodeInARun, TheChainGalaxysMinefieldStartsTheMineStage) {
    ASSERT_TRUE(testing_support::StartShippedGameAtMainMenu(ui));
    platform::Random::InitState(7);
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui, "main_galaxy_custom_3"));
    StarNode* mine = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (n->IsMineStarNode()) mine = n;
    });
    ASSERT_NE(mine, nullptr) << "the galaxy has no minefield";
    // The way there explored, as a player has come to it.
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (n->Depth < mine->Depth) n->SetStatus(EStarNodeStatus::Explored, true, false, false, false);
    });
    mine->SetStatus(EStarNodeStatus::Exposed, true, true, true, false);
    ui.Frames(10);
    auto stage = ConfigManager::Instance().GetConfig<ConfigStage>()->GetItem(mine->StageIDs.front());
    ASSERT_TRUE(stage && stage->IsMineStage());
    EXPECT_EQ(stage->Icon ? stage->Icon->RelativePath : std::string(), "ui/stage_mine.png");

    ASSERT_TRUE(testing_support::ExploreByClicks(ui, mine));
    // The first minefields of a profile hold their way in until a key is pressed.
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.IsVisible("PanelTransition/AnyKeyText"); }, "the press-any-key line"));
    EXPECT_TRUE(ui.IsVisible("PanelTransition/Guides/Guide2/Text")) << "the way in tells nothing of the sweep";
    ui.PressKey(platform::KeyCode::Space);
    ASSERT_TRUE(ui.WaitUntil([] { return TurnManager::Instance().CurrentRound != nullptr; }, "the mine stage"));
    ASSERT_TRUE(StageManager::Instance().IsMineKillerStage());
    EXPECT_EQ(StageManager::Instance().ConfigLine->ID, "main_stage_mine_1");
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int dark = 0, cells = 0;
    for (auto& [coor, cell] : *CellManager::Instance().AllCells) {
        ++cells;
        dark += cell->IsCoveredByFog(human);
    }
    EXPECT_EQ(cells, 61);
    EXPECT_GE(dark, 50) << "the minefield opened in the clear";
    EXPECT_TRUE(ui.WaitHidden("PanelPlayerHand")) << "the minefield is swept by clicks, not cards";
}

}  // namespace
