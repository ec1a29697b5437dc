// The shipped title screen as a player meets it: its music list plays from a generated clip, its
// buttons sound their hover, and a click sounds the settings' click, or the disabled click on a
// button that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "data/TranslatedString.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/audio/Playlists.h"
#include "platform/audio/SoundPackage.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "presentation/AudioManager.h"
#include "support/SoundRecord.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Each test starts from the title screen that the real first scene brings up, with its buttons
// already within the pointer's reach.
class MainMenuSounds : public testing_support::WorldFixture {
protected:
    // The data path and the arguments are in place before the scenes are registered and the first
    // one loads, so the start-up runs with them.
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        platform::Application::SetCommandLineArgs({"startactics"});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        // Get() is tested for null first, because the wait begins before the panel has to exist.
        // The bound of 900 turns a menu that never shows into a failure instead of a hang.
        ASSERT_TRUE(RunUntil([] { return UIPanelMainMenu::Get() && UIPanelMainMenu::Get()->IsShow(); }, 900));
        // The caption is looked up by key, so the match follows the language the start-up loaded.
        ASSERT_TRUE(testing_support::PassTitle(ui, TranslatedString::Get("Menu|Cancel")->ToString()));
        // The studio show fades out over the menu first.
        ASSERT_TRUE(RunUntil(
            [this] {
                // Being shown is not enough: the topmost object at the button's centre must belong
                // to the button's own tree, or a click would land on whatever still covers it. A
                // button not found yet leaves top null and the wait goes on.
                platform::GameObject* button = ui.Find("BtnQuit");
                platform::GameObject* top = button ? ui.ObjectAt(ui.ScreenCenter(button)) : nullptr;
                return top && top->transform()->IsChildOf(button->transform());
            },
            900))
            << testing_support::UiDriver::PathOf(ui.ObjectAt(ui.ScreenCenter(ui.Find("BtnQuit"))));
    }
    testing_support::UiDriver ui;
};

TEST_F(MainMenuSounds, TheMenuMusicPlaysItsListFromItsClip) {
    auto& router = AudioManager::Instance();
    EXPECT_EQ(router.PlayingPlayListName, "MainMenu");
    EXPECT_FALSE(router.IsNowPlayingEventBGM);
    auto* controller = router.PlayListControllerDict["MainMenu"].Get();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->currentSong(), nullptr);
    ASSERT_NE(controller->currentSong()->clip, nullptr);
    EXPECT_EQ(controller->currentSong()->clip->name(), "music_main_menu");
    // Only a lower bound, so the clip may change its length without breaking the test.
    EXPECT_GT(controller->currentSong()->clip->length(), 1.0f);
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(MainMenuSounds, ButtonsSoundTheirHoverAndTheirClick) {
    auto* quit = ui.Find("BtnQuit")->GetComponent<platform::Button>();
    ASSERT_NE(quit, nullptr);
    // The disabled half comes first: the enabled click below sets IsQuitting, after which the
    // check that nothing quit could no longer hold.
    quit->SetInteractable(false);
    testing_support::ClearSoundRecords();
    // Moving on its own brings the hover sound. The click that follows finds the pointer already
    // there, so the exact list holds one enter sound, then the disabled click.
    ASSERT_TRUE(ui.MoveTo("BtnQuit"));
    ui.Frames(2);
    ASSERT_TRUE(ui.Click("BtnQuit"));
    ui.Frames(2);
    EXPECT_FALSE(platform::Application::IsQuitting());
    EXPECT_EQ(testing_support::PlayedSounds(),
              (Strings{"main_sfx_ui_button_enter", "main_sfx_ui_button_disinteractable_click"}));

    quit->SetInteractable(true);
    testing_support::ClearSoundRecords();
    // The pointer has not left the button since the first half, so no second enter sound is
    // expected and the list holds the click alone.
    ASSERT_TRUE(ui.Click("BtnQuit"));
    ui.Frames(2);
    EXPECT_TRUE(platform::Application::IsQuitting());
    EXPECT_EQ(testing_support::PlayedSounds(), Strings{"main_sfx_ui_button_click"});
    // The click's group was built from its row with the generated clip.
    const auto* group = platform::audio::SoundPackage::Get().Group("main_sfx_ui_button_click");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->variations.size(), 1u);
    ASSERT_NE(group->variations[0].clip, nullptr);
    EXPECT_EQ(group->variations[0].clip->name(), "ui_button_click");
    EXPECT_EQ(group->spatialMode, platform::audio::SpatialMode::TwoD);
}

}  // namespace
