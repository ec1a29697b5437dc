// The shipped game from its title screen to a started run, as a player goes: the privacy policy and
// login, New game, skipping the guide, the difficulty menu's OK, role creation with the preset
// commander, OK; the star map shows and the run record holds the chosen role and rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/InputField.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::UiDriver;
using Strings = std::vector<std::string>;

class NewRunThroughTheMenus : public testing_support::WorldFixture {
protected:
    static bool OnStarMap() {
        return StrategyManager::Instance().IsInStrategy() && StarNodeManager::Instance().GetNodesCount() > 0 &&
               !UIPanelMainMenu::Get()->IsVisible() && !UIPanelCreateRole::Get()->IsVisible();
    }
    UiDriver ui{3000};
};

TEST_F(NewRunThroughTheMenus, TheTitleScreenLeadsThroughRoleCreationToTheRunsStarMap) {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    // A first start asks about the guide; declining it leaves the idle menu.
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::MainMenuButton("BtnNewGame")); },
                             "the idle menu"));
    auto settings = ConfigGlobalSetting::GetConfig();

    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnNewGame")));
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText("Skip training") != nullptr && UiDriver::IsVisible(ui.FindByText("Skip training")); },
                             "the guide question"));
    ASSERT_TRUE(ui.ClickText("Skip training"));
    const char* const difficultyOK = "PanelMainMenu/Content/DifficultyMenu/Box/BtnOK";
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, difficultyOK); }, "the difficulty menu"));
    ASSERT_TRUE(ui.Click(difficultyOK));
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::kFirstRole); }, "role creation"));
    EXPECT_FALSE(ui.IsVisible("PanelMainMenu/Content/MainMenu/BtnContent/BtnNewGame")) << "the menu fades under it";

    auto role = ConfigManager::Instance().GetConfig<ConfigRole>()->GetItem(
        MyString::ToText(settings->DefaultRole));
    ASSERT_TRUE(ui.ClickText(role->Name->ToString()));
    EXPECT_EQ(UIPanelCreateRole::Get()->RoleTitle->text(), role->Title->ToString());
    ASSERT_TRUE(ui.Click(testing_support::kRoleOK));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));

    ASSERT_TRUE(SaveData::Data);
    Strings professions{MyString::ToText(role->Profession)};
    for (const auto& id : settings->CommonProfessions) professions.push_back(MyString::ToText(id));
    for (const auto& id : role->Specilizations) professions.push_back(MyString::ToText(id));
    EXPECT_EQ(SaveData::Data->ProfessionsList, professions);
    Strings weapons;
    for (const auto& id : role->ChronoWeapons) weapons.push_back(MyString::ToText(id));
    EXPECT_EQ(SaveData::Data->ChronoWeapons, weapons);
    EXPECT_EQ(SaveData::Data->RoleName, role->Name->ToString());
    EXPECT_EQ(SaveData::Data->RoleTitle, role->Title->ToString());
    EXPECT_EQ(SaveData::Data->RolePortrait, MyString::ToText(role->RolePortrait));
    const int shape = UserData::Data->GalaxyShapeOption;
    ASSERT_LT(shape, static_cast<int>(settings->AvailableGalaxy.size()));
    EXPECT_EQ(SaveData::Data->GalaxyID, MyString::ToText(settings->AvailableGalaxy[shape])) << "the profile's galaxy shape";
    EXPECT_FALSE(SaveData::Data->DifficultyList.empty()) << "at least the rung the menu opened on";
    Strings chosen;
    for (const auto& row : UIPanelCreateRole::SelectedDifficultyList) chosen.push_back(row->ID);
    EXPECT_EQ(SaveData::Data->DifficultyList, chosen) << "the rows the difficulty menu chose";
    EXPECT_GT(SaveData::Data->PlayerHealth, 1);
    EXPECT_EQ(UserData::Data->StartNewGameCount, 1);
    EXPECT_TRUE(UserData::Data->CustomRoles.empty()) << "the preset as shipped is not kept again";
}

}  // namespace
