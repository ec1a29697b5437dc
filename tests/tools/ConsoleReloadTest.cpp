// "reload data" on the shipped game's main menu reads the tables again behind a transition.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "data/ConfigManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "support/GameProgram.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "tools/Test.h"

namespace {

class ConsoleReload : public testing_support::WorldFixture {};

TEST_F(ConsoleReload, OnTheMainMenuReloadDataReadsTheTablesAgain) {
    // Must come before the first scene loads, so that the start-up reads the shipped tables.
    platform::Application::SetDataPath(testing_support::kShippedData);
    platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    ASSERT_TRUE(RunUntil([] { return UIPanelMainMenu::Get() && UIPanelMainMenu::Get()->IsShow(); }, 1500));
    ::Test* console = Driver::Instance()->Debugger.Get();
    ASSERT_NE(console, nullptr);
    auto& docs = ConfigManager::Instance().ConfigJSONDict;
    // The erased entry is the probe: the test never puts it back itself, so its count tells
    // whether the tables were read again.
    docs.erase("ConfigVal");
    console->OnInputEnd("Reload data");  // the command word keeps its letter case here
    // Thirty frames give a wrongly accepted command time to act before the count of 0 is believed.
    Frames(30);
    EXPECT_EQ(docs.count("ConfigVal"), 0u);
    console->OnInputEnd("reload data");
    testing_support::UiDriver ui;
    // The reload takes a number of frames, so the test waits up to 900 for the entry instead of
    // checking at once.
    EXPECT_TRUE(ui.WaitUntil([] { return ConfigManager::Instance().ConfigJSONDict.count("ConfigVal") == 1; },
                             "the tables read again", 900));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
