// The shipped game driven as a player: escape on the star map of a run opens the star map's pause
// menu, and an option changed there is in the profile written when the options close.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelOption.h"
#include "platform/engine/Application.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Toggle.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/RunOnStarMap.h"
#include "support/SoundRecord.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

// Each test starts on the star map of a new run, reached through the main menu as a player would.
class MenusInTheGame : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The order matters, as the run is started from the main menu. A fatal failure here makes
        // the test framework skip the test body.
        ASSERT_TRUE(testing_support::StartShippedGameAtMainMenu(ui));
        ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
        ui.Frames(10);
    }
    testing_support::UiDriver ui{3000};
};

TEST_F(MenusInTheGame, EscapeOnTheStarMapOpensItsMenuAndAnOptionChangedThereIsSaved) {
    // Drops the sounds of the start-up, so that the counts of 1 below cover only what this test
    // triggers.
    testing_support::ClearSoundRecords();
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStrategy/BtnOption", 60));
    EXPECT_EQ(testing_support::PostedCount("Play_Panel_ESC"), 1);
    // The same panel holds a menu for each place it can open in, and only the star map's may show.
    EXPECT_FALSE(ui.IsVisible("PanelESC/MenuInStage"));
    EXPECT_EQ(ui.Text("PanelESC/MenuInStrategy/BtnMainMenu"), "Main menu");

    ASSERT_TRUE(ui.Click("PanelESC/MenuInStrategy/BtnOption"));
    ASSERT_TRUE(ui.WaitVisible("PanelOption/Body/CameraShakeToggle", 60));
    // The test flips whatever value the profile holds, so it does not depend on the default.
    const bool before = UserData::Data->IsOpenCameraShake;
    ASSERT_TRUE(ui.Click("PanelOption/Body/CameraShakeToggle"));
    EXPECT_EQ(UIPanelOption::Get()->CameraShakeToggle->isOn(), !before);
    EXPECT_EQ(testing_support::PostedCount("Play_Click_Item"), 1);
    EXPECT_EQ(testing_support::LastState("deck"), "yes") << "the options set the deck state";
    // Escape closes the newest panel: the options, and the pause menu stays.
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitHidden("PanelOption", 60));
    ui.Frames(3);
    EXPECT_TRUE(ui.IsVisible("PanelESC/MenuInStrategy"));

    // The name is copied first because it is needed after the profile in memory is dropped.
    // Without that reset, the changed value could come from memory and prove nothing about the
    // written file.
    const std::string user = UserData::CurrentUserName;
    UserData::Data.reset();
    UserData::LoadOrCreate(user);
    ASSERT_TRUE(UserData::Data);
    EXPECT_EQ(UserData::Data->IsOpenCameraShake, !before);
}

}  // namespace
