// The shipped title screen played through the interface: the policy, the consent toggle, the login,
// the menu's buttons and the first-start guide question, whose OK starts the guide's run on its
// own galaxy; after a restart the menu asks nothing and Continue brings the saved run's map back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/StrategyManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "startup/ShippedGameStart.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::MainMenuButton;

class TitleScreen : public testing_support::WorldFixture {
protected:
    void Launch() { startup_test::StartShippedGame(); }
    void Restart() {
        testing_support::TearDownWorldForTest();
        testing_support::ResetWorldForTest(&m_backend, m_saveRoot.str());
        Launch();
    }
    static bool OnStarMap() { return startup_test::IsOnRunStarMap(); }
    testing_support::UiDriver ui{3000};
};

TEST_F(TitleScreen, APlayerLogsInStartsTheGuideAndContinuesItAfterARestart) {
    Launch();
    // Step by step, as the player meets them.
    ASSERT_TRUE(ui.WaitUntil([this] { return testing_support::IsReachable(ui, testing_support::kLoginPolicyOK); },
                             "the privacy policy"));
    EXPECT_FALSE(ui.IsVisible(MainMenuButton("BtnNewGame"))) << "the menu waits behind the login";
    ASSERT_TRUE(ui.Click(testing_support::kLoginPolicyOK));
    ASSERT_TRUE(ui.Click(testing_support::kPolicyToggle));
    ASSERT_TRUE(ui.Click(testing_support::kBtnLogin));
    ASSERT_TRUE(ui.WaitVisible(MainMenuButton("BtnNewGame")));
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText(testing_support::GuideQuestion()) != nullptr; },
                             "the first-start question"));
    ASSERT_TRUE(ui.ClickText("OK"));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the guide's star map"));
    ASSERT_TRUE(SaveData::Data);
    EXPECT_EQ(SaveData::Data->GalaxyID, "main_galaxy_guide");
    EXPECT_EQ(SaveData::Data->ProfessionsList, std::vector<std::string>{"main_profession_1"});
    EXPECT_TRUE(UserData::Data->IsGuidePlayed);
    const int nodes = StarNodeManager::Instance().GetNodesCount();
    // What the star map's pause menu writes when the player leaves: the map into the record, then
    // the record to its file.
    SaveData::SyncFrom(1);
    ASSERT_TRUE(SaveData::Save());

    Restart();
    ASSERT_TRUE(testing_support::PassTitle(ui)) << "no question on a later start";
    EXPECT_EQ(ui.FindByText(testing_support::GuideQuestion()), nullptr);
    ASSERT_TRUE(ui.IsInteractable(MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.Click(MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the continued run's star map"));
    EXPECT_EQ(SaveData::Data->GalaxyID, "main_galaxy_guide");
    EXPECT_EQ(StarNodeManager::Instance().GetNodesCount(), nodes);
    EXPECT_EQ(SaveData::Data->SLCount, 0) << "no reload window was open";
}

}  // namespace
