// A new run on the chain galaxy of the difficulty menu meets its minefield: the node shows the mine
// mark, Explore on it shows the sweep's guide until a key is pressed, and the mine stage starts under
// fog, with the card panels put away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/StageManager.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/ImagePath.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/OffscreenWindow.h"
#include "support/WindowSizes.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/RunOnStarMap.h"
#include "support/RunSteps.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::UiDriver;

// Size and language vary together, so the two cases cover two sizes and two languages without
// running all four pairings.
struct RunCase {
    testing_support::WindowSize size;
    const char* language;
};

class MineNodeInARun : public testing_support::WorldFixture, public ::testing::WithParamInterface<RunCase> {
protected:
    // The world comes up before the data path and the window are set. With no window the test is
    // skipped before SetBackend, so the engine is not handed a null backend here; TearDown then
    // resets an empty pointer, which does nothing.
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(GetParam().size.width, GetParam().size.height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
    }
    void TearDown() override {
        // The engine was given a raw pointer to the window, so the world is torn down first.
        // Releasing the window earlier would leave that pointer dangling while the world goes.
        WorldFixture::TearDown();
        m_window.reset();
    }
    // Returns the frame in any case and keeps a copy on disk when RENDER_TEST_OUT names a folder:
    // "map" in the first case becomes mine_node_map_1024x768_en_US.png.
    platform::PixelImage Shot(const std::string& what) {
        platform::PixelImage image = m_window->CaptureFrame();
        if (const char* keep = std::getenv("RENDER_TEST_OUT"))
            image.SavePng(fmt::format("{}/mine_node_{}_{}x{}_{}.png", keep, what, GetParam().size.width,
                                      GetParam().size.height, GetParam().language));
        return image;
    }

    UiDriver ui{3000};
    std::unique_ptr<platform::SdlBackend> m_window;
};

TEST_P(MineNodeInARun, TheChainGalaxysMinefieldStartsTheMineStage) {
    ASSERT_TRUE(testing_support::StartShippedGameAtMainMenu(ui, GetParam().language));
    // Matches the offscreen window, because the pixel check below reads the captured frame at a
    // position taken from a screen rectangle.
    platform::Screen::SetResolution(GetParam().size.width, GetParam().size.height, false);
    // Seeded before the run starts, so that whatever the run draws from Random while it is set up
    // repeats from one test run to the next.
    platform::Random::InitState(7);
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui, "main_galaxy_custom_3"));
    StarNode* mine = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        // With several minefields the last one visited wins; with none the pointer stays null and
        // the assertion below stops the test.
        if (n->IsMineStarNode()) mine = n;
    });
    ASSERT_NE(mine, nullptr) << "the galaxy has no minefield";
    // The way there explored, as a player has come to it: a won start also unlocks the stars it opened on.
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        // The two comparisons differ on purpose. For a minefield at depth 3, depths 0 to 2 become
        // explored, but depths 0 to 3 are unlocked, so the mine's own depth can be entered while
        // still unexplored.
        if (n->Depth < mine->Depth) n->SetStatus(EStarNodeStatus::Explored, true, false, false, false);
        if (n->Depth <= mine->Depth) n->SetLocked(false);
    });
    mine->SetStatus(EStarNodeStatus::Exposed, true, true, true, false);
    ui.Frames(60);
    // The node wears the mine mark: its spiked ball in light pixels at the middle of the mark.
    ASSERT_TRUE(mine->Icon && mine->Icon->StageIcon);
    platform::Image* mark = mine->Icon->StageIcon;
    ASSERT_TRUE(UiDriver::IsVisible(mark->gameObject()));
    EXPECT_NE(mark->sprite().find("ui/stage_mine.png"), std::string::npos) << mark->sprite();
    const platform::PixelImage map = Shot("map");
    const platform::Rect r = platform::RectTransform::Of(mark->gameObject())->GetScreenRect();
    // Screen rectangles count up from the bottom and image rows down from the top, so y is
    // flipped: at height 768, a centre at y 100 is read from row 667.
    const platform::Color32 middle =
        map.At(static_cast<int>(r.center().x), map.height() - 1 - static_cast<int>(r.center().y));
    // The sum of three channels reaches 765 for white, so passing needs an average above 150 per
    // channel.
    EXPECT_GT(middle.r + middle.g + middle.b, 450) << "the mine mark is not drawn on its node";
    auto stage = ConfigManager::Instance().GetConfig<ConfigStage>()->GetItem(mine->StageIDs.front());
    ASSERT_TRUE(stage && stage->IsMineStage());
    // A row without an icon gives an empty string, which fails the comparison instead of
    // dereferencing null.
    EXPECT_EQ(stage->Icon ? stage->Icon->RelativePath : std::string(), "ui/stage_mine.png");

    ASSERT_TRUE(testing_support::ExploreByClicks(ui, mine));
    // The first minefields of a profile hold their way in until a key is pressed.
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.IsVisible("PanelTransition/AnyKeyText"); }, "the press-any-key line"));
    EXPECT_TRUE(ui.IsVisible("PanelTransition/Guides/Guide2/Text")) << "the way in tells nothing of the sweep";
    ui.PressKey(platform::KeyCode::Space);
    // The checks below read the battle's own state, so they wait until a round exists.
    ASSERT_TRUE(ui.WaitUntil([] { return TurnManager::Instance().CurrentRound != nullptr; }, "the mine stage"));
    ASSERT_TRUE(StageManager::Instance().IsMineKillerStage());
    EXPECT_EQ(StageManager::Instance().ConfigLine->ID, "main_stage_mine_1");
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int dark = 0, cells = 0;
    for (auto& [coor, cell] : *CellManager::Instance().AllCells) {
        ++cells;
        // Fog is asked for per player, so the human side is passed; a covered cell adds 1.
        dark += cell->IsCoveredByFog(human);
    }
    EXPECT_EQ(cells, 61);
    // Up to 11 of the 61 cells may be open here.
    EXPECT_GE(dark, 50) << "the minefield opened in the clear";
    EXPECT_TRUE(ui.WaitHidden("PanelPlayerHand")) << "the minefield is swept by clicks, not cards";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MineNodeInARun,
                         ::testing::Values(RunCase{{1024, 768}, "en_US"}, RunCase{{1920, 1080}, "zh_CN"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // "x" and "_" joins: 1024x768_en_US.
                             return std::to_string(info.param.size.width) + "x" +
                                    std::to_string(info.param.size.height) + "_" + info.param.language;
                         });

}  // namespace
