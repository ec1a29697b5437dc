// The shipped game from its title screen to a started run, as a player goes: the privacy policy and
// login, New game, skipping the guide, the difficulty menu's OK, role creation with the preset
// commander, or with a commander of the player's own picked in the codex on a new profile, OK; the
// star map shows and the run record holds the chosen role and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Selectable.h"
#include "rewards/UIItemItem.h"
#include "rewards/UIPanelItems.h"
#include "frontend/UIItemIconBox.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::UiDriver;
using Strings = std::vector<std::string>;

// Plays the game from its first scene with clicks on the widgets, then compares the finished run
// record with the picks made or with the configuration rows behind them. Each test calls
// ToRoleCreation, chooses or builds a commander, clicks the role OK and waits for OnStarMap before
// it reads SaveData. The helpers hold fatal assertions, which only leave the helper itself, so the
// tests wrap the calls in ASSERT_NO_FATAL_FAILURE; without it a test would run on after a failed
// step. The helpers and the test bodies share one UiDriver.
class NewRunThroughTheMenus : public testing_support::WorldFixture {
protected:
    // Static and without captures, so the tests can hand it to WaitUntil by name. It dereferences
    // both panels and is therefore polled after role creation has been reached.
    static bool OnStarMap() {
        // The status and the nodes alone are not enough: the run can exist while a menu still
        // covers the map, so both panels must be hidden too.
        return StrategyManager::Instance().IsInStrategy() && StarNodeManager::Instance().GetNodesCount() > 0 &&
               !UIPanelMainMenu::Get()->IsVisible() && !UIPanelCreateRole::Get()->IsVisible();
    }
    // From the first start's title to role creation: decline the guide, skip the training, OK.
    void ToRoleCreation() {
        // The data path, the arguments and the scene registration have to be in place before
        // LoadScene, because the first scene starts with whatever is set by then.
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        // This flag says that the studio animation was played, not that the menu takes clicks, so
        // the button is waited for separately below.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::MainMenuButton("BtnNewGame")); },
                                 "the idle menu"));
        ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnNewGame")));
        // The question is found by its shown English words, which ties this step to the en_US
        // argument above.
        ASSERT_TRUE(ui.WaitUntil([&] { return UiDriver::IsVisible(ui.FindByText("Skip training")); }, "the guide question"));
        ASSERT_TRUE(ui.ClickText("Skip training"));
        const char* const difficultyOK = "PanelMainMenu/Content/DifficultyMenu/Box/BtnOK";
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, difficultyOK); }, "the difficulty menu"));
        ASSERT_TRUE(ui.Click(difficultyOK));
        // The condition the tests build on: when this helper returns without failure, the first
        // role of the list can be reached.
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::kFirstRole); }, "role creation"));
    }
    // A click on the slot opens the codex on its tab; the item is picked there as a player does.
    void PickInTheCodex(platform::GameObject* slot, const std::string& itemID) {
        ASSERT_TRUE(ui.Click(slot));
        const char* select = "PanelItems/Body/ItemContentDescArea/BtnSelect";
        ASSERT_TRUE(ui.WaitVisible(select, 200)) << "the codex in its select mode for " << itemID;
        UIItemItem* entry = nullptr;
        // An item that the codex does not list leaves entry null, and the assertion after the loop
        // then names the missing id.
        for (UIItemItem* e : UIPanelItems::Get()->GetEntries())
            if (e->GetItemID() == itemID) entry = e;
        ASSERT_NE(entry, nullptr) << itemID;
        ASSERT_TRUE(ui.Click(entry->gameObject()));
        // Checked before the click, so an item that may not be chosen fails here with its id and
        // not later as a codex that never closes.
        ASSERT_TRUE(ui.IsInteractable(select)) << itemID << " can be chosen";
        ASSERT_TRUE(ui.Click(select));
        // The next pick clicks a slot on the panel below, so the codex has to be gone before this
        // helper returns.
        ASSERT_TRUE(ui.WaitHidden("PanelItems", 200));
    }
    UiDriver ui{3000};
};

// A profile made at this start owns the items that need no unlocking, so the player builds a
// commander of their own and the run starts with it.
TEST_F(NewRunThroughTheMenus, ANewProfileBuildsItsOwnCommanderAndStartsTheRunWithIt) {
    ASSERT_NO_FATAL_FAILURE(ToRoleCreation());
    UIPanelCreateRole* panel = UIPanelCreateRole::Get();
    ASSERT_TRUE(panel->BtnCreateRole->isOn()) << "role creation opens on a new commander";
    ASSERT_NO_FATAL_FAILURE(PickInTheCodex(panel->SelectedProfession->gameObject(), "main_item_profession_2"));
    std::vector<UIItemIconBox*> specializationBoxes = panel->SpecializationBoxes();
    // Fatal because the next lines index boxes 0 and 1, and indexing past the end of a vector is
    // undefined.
    ASSERT_EQ(specializationBoxes.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(PickInTheCodex(specializationBoxes[0]->gameObject(), "main_item_specialization_1"));
    ASSERT_NO_FATAL_FAILURE(PickInTheCodex(specializationBoxes[1]->gameObject(), "main_item_specialization_3"));
    // Weapon 2 goes into the primary slot and weapon 1 into the secondary, so the later check on
    // ChronoWeapons shows that the order follows the slots and not the ids.
    ASSERT_NO_FATAL_FAILURE(PickInTheCodex(panel->PrimaryWeapon->gameObject(), "main_item_weapon_2"));
    ASSERT_NO_FATAL_FAILURE(PickInTheCodex(panel->SecondaryWeapon->gameObject(), "main_item_weapon_1"));
    // Only the name is typed. The title keeps the text the panel opened with, and OK accepts it.
    panel->RoleName->SetText("Ada");
    ASSERT_TRUE(ui.Click(testing_support::kRoleOK));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));

    // Data is a pointer that can be null when no run was started, so this must be fatal before the
    // dereferences below.
    ASSERT_TRUE(SaveData::Data);
    EXPECT_EQ(SaveData::Data->RoleName, "Ada");
    EXPECT_EQ(SaveData::Data->ChronoWeapons, (Strings{"main_item_weapon_2", "main_item_weapon_1"}));
    // The run holds the professions the picked items stand for.
    auto bound = [](const char* itemID) {
        // Items and professions have separate ids. The player picks an item, while the run stores
        // the profession that the item's row names in BindProfession, so the expected id is read
        // from that same row.
        return MyString::ToText(ConfigManager::Instance().GetConfig<ConfigItem>()->GetItem(itemID)->BindProfession);
    };
    const Strings& professions = SaveData::Data->ProfessionsList;
    // Calling front() on an empty vector is undefined, hence the fatal check.
    ASSERT_FALSE(professions.empty());
    EXPECT_EQ(professions.front(), bound("main_item_profession_2"));
    // The main profession must be first, but the specializations are searched for anywhere: the
    // common professions from the settings stand between them and the front.
    for (const char* specialization : {"main_item_specialization_1", "main_item_specialization_3"})
        EXPECT_NE(std::find(professions.begin(), professions.end(), bound(specialization)), professions.end()) << specialization;
    EXPECT_EQ(UserData::Data->CustomRoles.size(), 1u) << "the player's own commander is kept";

    // The banner's weapon opens the codex on it, known by its name.
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    // The transition has to be hidden before this, and the button is then waited for by itself,
    // since the end of the transition does not promise that the banner takes clicks.
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, "PanelBanner/Node/WeaponArea/Primary"); },
                             "the banner's weapon"));
    ASSERT_TRUE(ui.Click("PanelBanner/Node/WeaponArea/Primary"));
    // Read from the item's row, so the expected text follows the table and the language in use.
    const std::string name =
        ConfigManager::Instance().GetConfig<ConfigItem>()->GetItem("main_item_weapon_2")->Name->ToString();
    ASSERT_TRUE(ui.WaitUntil([&] { return UiDriver::IsVisible(ui.FindByText(name)); }, "the weapon's name in the codex"));
    // Finding the right name does not rule out the nameless placeholder elsewhere on the screen,
    // so its absence is checked as well.
    EXPECT_FALSE(UiDriver::IsVisible(ui.FindByText(TranslatedString::Get("Menu|Noname_Item")->ToString())));
}

// The random commander draws from what the profile owns: OK starts the run at once.
TEST_F(NewRunThroughTheMenus, ANewProfilesRandomCommanderStartsTheRun) {
    ASSERT_NO_FATAL_FAILURE(ToRoleCreation());
    UIPanelCreateRole* panel = UIPanelCreateRole::Get();
    ASSERT_TRUE(ui.Click(panel->BtnRandomRole->gameObject()));
    EXPECT_TRUE(panel->SelectedProfession->IsFull());
    // An unfilled slot is held as an empty string, so a size of two does not prove two weapons;
    // the loop below looks at each entry.
    EXPECT_EQ(panel->ChronoWeaponList.size(), 2u);
    for (const std::string& weapon : panel->ChronoWeaponList) EXPECT_FALSE(weapon.empty());
    ASSERT_TRUE(ui.Click(testing_support::kRoleOK));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    ASSERT_TRUE(SaveData::Data);
    // The draw is random, so no fixed ids can be expected. The panel's own list, still readable
    // after the panel is hidden, serves as the reference.
    EXPECT_EQ(SaveData::Data->ChronoWeapons, panel->ChronoWeaponList);
}

TEST_F(NewRunThroughTheMenus, TheTitleScreenLeadsThroughRoleCreationToTheRunsStarMap) {
    ASSERT_NO_FATAL_FAILURE(ToRoleCreation());
    EXPECT_FALSE(ui.IsVisible("PanelMainMenu/Content/MainMenu/BtnContent/BtnNewGame")) << "the menu fades under it";
    auto settings = ConfigGlobalSetting::GetConfig();

    // The role comes from the settings and its row gives the expected values, so the test follows
    // the shipped tables instead of repeating their ids.
    auto role = ConfigManager::Instance().GetConfig<ConfigRole>()->GetItem(
        MyString::ToText(settings->DefaultRole));
    ASSERT_TRUE(ui.ClickText(role->Name->ToString()));
    // Shows that the click on the name selected the role before OK is pressed.
    EXPECT_EQ(UIPanelCreateRole::Get()->RoleTitle->text(), role->Title->ToString());
    ASSERT_TRUE(ui.Click(testing_support::kRoleOK));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));

    ASSERT_TRUE(SaveData::Data);
    // The order is part of the check: first the role's profession, then the common ones, then the
    // specializations. With profession A, common B and specializations C and D the run must hold
    // A, B, C, D and nothing more.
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
    // The profile's shape is used as an index into AvailableGalaxy on the next line, so an index
    // past the end must stop the test here.
    ASSERT_LT(shape, static_cast<int>(settings->AvailableGalaxy.size()));
    EXPECT_EQ(SaveData::Data->GalaxyID, MyString::ToText(settings->AvailableGalaxy[shape])) << "the profile's galaxy shape";
    EXPECT_FALSE(SaveData::Data->DifficultyList.empty()) << "at least the rung the menu opened on";
    Strings chosen;
    // The panel keeps whole rows while the run keeps their ids, so the rows are reduced to ids, in
    // the same order, before the comparison.
    for (const auto& row : UIPanelCreateRole::SelectedDifficultyList) chosen.push_back(row->ID);
    EXPECT_EQ(SaveData::Data->DifficultyList, chosen) << "the rows the difficulty menu chose";
    EXPECT_GT(SaveData::Data->PlayerHealth, 1);
    EXPECT_EQ(UserData::Data->StartNewGameCount, 1);
    EXPECT_TRUE(UserData::Data->CustomRoles.empty()) << "the preset as shipped is not kept again";
}

}  // namespace
