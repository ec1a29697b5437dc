// The battle's pause panel speaks the language the player chose, like the rest of the battle.
#include <gtest/gtest.h>

#include <string>

#include "app/GameScenes.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace pause_menu_language {
namespace {

// Starts the demo battle in a given language, opens the pause panel and compares two button
// captions with the expected words. Each case holds the language code, which goes into the command
// line, and the captions it should produce. The texts are read from the button components, not
// from a picture, so this test opens no window of its own.
struct LanguageCase {
    const char* code;
    const char* mainMenu;
    const char* quit;
};

class PauseMenuLanguage : public testing_support::WorldFixture, public ::testing::WithParamInterface<LanguageCase> {};

// A missing object or button component yields a text naming the path, so the comparison fails with
// a readable message instead of a null access.
std::string ButtonText(platform::Transform* panel, const char* path) {
    platform::Transform* t = panel->Find(path);
    auto* button = t ? t->gameObject()->GetComponent<platform::UIViewButton>() : nullptr;
    return button ? button->text() : "<no button at " + std::string(path) + ">";
}

TEST_P(PauseMenuLanguage, ShowsItsButtonsInTheChosenLanguage) {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    // The language must be set before the scene loads, as it travels with the start arguments:
    // en_US becomes -lang-en_US.
    platform::Application::SetCommandLineArgs(
        {"startactics", "--stage", "main_stage_demo", std::string("-lang-") + GetParam().code});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
    // The pause menu waits for the battle's opening camera to hand the turn to the player.
    testing_support::UiDriver ui;
    ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
    UIPanelESC* pause = UIPanelESC::Get();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->TryShow());
    Frames(30);
    EXPECT_EQ(ButtonText(pause->transform(), "MenuInStage/BtnMainMenu"), GetParam().mainMenu);
    EXPECT_EQ(ButtonText(pause->transform(), "MenuInStage/BtnQuit"), GetParam().quit);
}

// The language code doubles as the test name, so each code may appear only once.
INSTANTIATE_TEST_SUITE_P(Shipped, PauseMenuLanguage,
                         ::testing::Values(LanguageCase{"en_US", "Main menu", "Quit"},
                                           LanguageCase{"zh_CN", "主菜单", "退出游戏"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace pause_menu_language
