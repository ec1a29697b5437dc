// Leaving a battle through the pause menu and going straight back in with Continue counts one
// save-and-load; waiting out the window counts nothing.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "save/SaveData.h"
#include "support/PlayableRun.h"
#include "campaign/StrategyManager.h"
#include "support/TitleScreen.h"
#include "support/UiFixture.h"

namespace {

// A saved run is left through the pause menu, the main menu is kept open for a given time, and the
// run is loaded again. The time decides whether the reload falls inside the window that
// BattleManager reports through IsInSLTime. The window is read before loading, because loading
// closes it.
struct ReloadCase {
    const char* name;
    float secondsInMenu;
    int slCount;
};

class SaveAndLoad : public testing_support::UiFixture, public ::testing::WithParamInterface<ReloadCase> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The question and its button are found by the text they show, so these entries must exist
        // before the menu opens.
        AddTexts("Menu", {{"Sure", "Sure"}, {"Cancel", "Cancel"},
                          {"Are_You_Sure_To_Back_To_Main_Menu", "Back to the main menu?"}});
        SaveData::Data = testing_support::PlayableRun("test_profession", "galaxy_saved");
        // The run has to be on disk, or the Continue button checked later would have nothing to
        // load.
        ASSERT_TRUE(SaveData::Save());
        // No stage is started; the flag alone stands for one, and the test expects it to be
        // cleared on the way out.
        StageManager::Instance().IsInStage = true;
    }
};

TEST_P(SaveAndLoad, ContinueInsideTheWindowCountsOneReload) {
    const ReloadCase& c = GetParam();
    ASSERT_TRUE(UIPanelESC::Get()->TryShow());
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStage/BtnMainMenu"));
    ASSERT_TRUE(ui.Click("PanelESC/MenuInStage/BtnMainMenu"));
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText("Back to the main menu?") != nullptr; }, "the question"));
    ASSERT_TRUE(ui.ClickText("Sure"));
    // The recorded clearing of the strategy serves as the sign that the way back is complete.
    ASSERT_TRUE(ui.WaitUntil([] { return !StrategyManager::Instance().ClearStrategyCalls.empty(); },
                             "the way back to the main menu"));
    EXPECT_FALSE(StageManager::Instance().IsInStage) << "the stage ended as lost";
    EXPECT_TRUE(UIPanelMainMenu::Get()->IsVisible());
    EXPECT_TRUE(BattleManager::Instance().IsInSLTime());

    // At 0.05 s a frame, 6 s are about 120 frames, and 0 s runs none.
    ui.Frames(static_cast<int>(c.secondsInMenu / 0.05f));
    EXPECT_TRUE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue"))) << "the run's save file is there";
    // What Continue's transition does once the screen is covered, with the window read at the click.
    bool isReady = false;
    // The argument is evaluated before LoadRun begins, so it still holds the state at the click.
    UIPanelMainMenu::Get()->LoadRun(BattleManager::Instance().IsInSLTime(), [&] { isReady = true; });
    ASSERT_TRUE(ui.WaitUntil([&] { return isReady; }, "the star map"));
    ASSERT_NE(SaveData::Data, nullptr);
    EXPECT_EQ(SaveData::Data->SLCount, c.slCount);
    EXPECT_FALSE(BattleManager::Instance().IsInSLTime()) << "setting the strategy phase up closes the window";
}

// At 0 s the window is open and the count becomes 1; after 6 s it has closed and the count stays
// 0.
INSTANTIATE_TEST_SUITE_P(BattleSituation, SaveAndLoad,
                         ::testing::Values(ReloadCase{"AtOnce", 0, 1}, ReloadCase{"AfterTheWindow", 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
