// Role creation as the player uses it: the empty new role on opening, the refusals of OK in order,
// presets and custom roles kept or not, the common professions in the run but not in the saved role,
// codex picks into the slots (never one item twice, weapons swapping), random roles, deleting, and a
// role whose profession has no item.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/records/CustomRoleSet.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIItemRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "data/records/ItemData.h"
#include "rewards/UIItemItem.h"
#include "rewards/UIPanelItems.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "role/RoleFixture.h"

namespace {

using role_test::RoleFixture;
using role_test::Strings;
using role_test::Text;

// Uses role creation as a player does and checks three places: the panel's slots, the custom roles
// of the profile and the run in SaveData. Tests that need other tables or another profile change
// them before Open, so the panel is built from the changed data. A pick goes to the slot named by
// SelectingSpecIndex or ChangeWeaponSlot, so these are set first. OK then either asks a question
// and starts no run, or leads to the star map. Two further fixtures cover the start with the
// default role and a pick made through the codex itself.
class RoleCreation : public RoleFixture {
protected:
    // The role item of the list showing this name.
    UIItemRole* RoleItem(const std::string& name) {
        platform::Transform* content = Panel()->RoleContent->transform();
        // The list also holds the two buttons at its end, so a child without a UIItemRole is
        // passed over. The first match wins, which is why the tests give their custom roles names
        // of their own.
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* item = content->GetChild(i)->gameObject()->GetComponent<UIItemRole>())
                if (item->GetName() == name) return item;
        // Null is an answer as well: the deletion test uses it to show that the role has left the
        // list.
        return nullptr;
    }
    void SelectPreset(const std::string& rowID) {
        // The list items are told apart by their shown name, so the row id is first turned into
        // the translated name of the row.
        auto row = ConfigManager::Instance().GetConfig<ConfigRole>()->GetItem(rowID);
        UIItemRole* item = RoleItem(row->Name->ToString());
        ASSERT_NE(item, nullptr) << rowID;
        ASSERT_TRUE(ui.Click(item->gameObject()));
    }
    // OK, then the run on its star map.
    void ConfirmAndWaitForTheRun() {
        ASSERT_TRUE(ui.Click("PanelCreateRole/BtnOK"));
        // The menu that would set the game status is not shown here: the map's nodes tell.
        ASSERT_TRUE(ui.WaitUntil(
            [this] {
                // The nodes can exist while the transition or the panel still covers the map, so
                // both must be hidden before a test goes on.
                return SaveData::Data && StarNodeManager::Instance().GetNodesCount() > 0 &&
                       !ui.IsVisible("PanelTransition") && !ui.IsVisible("PanelCreateRole");
            },
            "the run's star map", 1200));
        // A galaxy with an overlord opens on its chapter title over a mask that takes the input.
        ASSERT_TRUE(ui.WaitUntil([this] { return !ui.IsVisible("PanelMask"); }, "the galaxy's introduction", 1200));
    }
    static size_t CustomRoles() { return UserData::Data->CustomRoles.size(); }
};

TEST_F(RoleCreation, OpensOnAnEmptyNewRoleWithBothListButtonsOpen) {
    Open();
    UIPanelCreateRole* panel = Panel();
    EXPECT_FALSE(ui.IsVisible("PanelCreateRole/BtnDeleteRole"));
    EXPECT_TRUE(panel->BtnCreateRole->isOn());
    EXPECT_TRUE(panel->BtnCreateRole->interactable());
    EXPECT_TRUE(panel->BtnRandomRole->interactable());
    EXPECT_FALSE(panel->BtnCreateRoleLockMask->activeSelf());
    // Both placeholders are real text, so an untouched name or title is not empty and does not
    // make OK refuse.
    EXPECT_EQ(panel->RoleName->text(), Text("Menu|No_Name"));
    EXPECT_EQ(panel->RoleTitle->text(), Text("Menu|No_Title"));
    // The list has two entries even when nothing is chosen. An empty string marks a free slot, so
    // position 0 stays the primary weapon and position 1 the secondary.
    EXPECT_EQ(panel->ChronoWeaponList, (Strings{"", ""}));
    EXPECT_EQ(SpecItems(), (Strings{"", ""})) << "CountOfSpecializations empty boxes";
    EXPECT_FALSE(panel->SelectedProfession->IsFull());
    EXPECT_EQ(panel->SelectedProfession->GetItemType(), "Profession");
    EXPECT_FALSE(panel->SelectRolePortrait.empty()) << "a random active portrait";
    // Presets first, then the two list buttons.
    platform::Transform* content = panel->RoleContent->transform();
    // Counted from the end, so the check holds for any number of presets: with five children the
    // random button is at index 4 and the create button at index 3.
    EXPECT_EQ(content->GetChild(content->childCount() - 1), panel->BtnRandomRole->transform());
    EXPECT_EQ(content->GetChild(content->childCount() - 2), panel->BtnCreateRole->transform());
}

TEST_F(RoleCreation, OKRefusesInOrderUntilEverySlotAndTextIsFilled) {
    Open();
    UIPanelCreateRole* panel = Panel();
    // Clicks OK and notes whether the expected question came. It closes the question before
    // returning, so the next step starts without one on the screen, and it returns a bool so that
    // the failing line shows the key.
    const auto refuses = [&](const char* key) {
        ui.Click("PanelCreateRole/BtnOK");
        const bool asked = Asked(Text(key));
        CloseQuestion();
        return asked;
    };
    // The steps below fill one gap at a time, so each refusal shows the next check of OK:
    // profession, specializations, weapons, name, title. Filling two gaps at once would leave a
    // check unseen.
    EXPECT_TRUE(refuses("Menu|Not_Select_Profession"));
    Pick("main_item_profession_1");
    EXPECT_TRUE(refuses("Menu|Not_Select_Specializations"));
    // The index is static, so writing it through the panel or through the class name changes the
    // same variable. It counts from 0.
    Panel()->SelectingSpecIndex = 0;
    Pick("main_item_specialization_1");
    UIPanelCreateRole::SelectingSpecIndex = 1;
    Pick("main_item_specialization_2");
    EXPECT_TRUE(refuses("Menu|Not_Select_Weapons"));
    // Weapon slots count from 1, unlike the specialization index: 1 is the primary weapon and 2
    // the secondary.
    panel->ChangeWeaponSlot = 1;
    Pick("main_item_weapon_1");
    panel->ChangeWeaponSlot = 2;
    Pick("main_item_weapon_2");
    // The placeholder name would pass, so it has to be emptied to bring up this refusal.
    panel->RoleName->SetText("");
    EXPECT_TRUE(refuses("Menu|Need_Name"));
    panel->RoleName->SetText("Ada");
    panel->RoleTitle->SetText("");
    EXPECT_TRUE(refuses("Menu|Need_Title"));
    EXPECT_EQ(SaveData::Data, nullptr) << "no refusal starts a run";
    EXPECT_EQ(CustomRoles(), 0u);
}

TEST_F(RoleCreation, AnUnchangedPresetIsNotKeptAndTheRunGetsTheCommonProfessions) {
    auto settings = ConfigGlobalSetting::GetConfig();
    // Listed as 7 before 6, so the run's list can show that it keeps the order of the setting and
    // does not sort. The setting is changed before the run is built from it.
    settings->CommonProfessions = {MyString::From("main_profession_7"), MyString::From("main_profession_6")};
    Open();
    SelectPreset("main_role_1");
    EXPECT_TRUE(ui.IsVisible("PanelCreateRole/CustomArea/DetailArea"));
    EXPECT_EQ(Panel()->ChronoWeaponList, (Strings{"main_item_weapon_1", "main_item_weapon_2"}));
    EXPECT_EQ(SpecItems(), (Strings{"main_item_specialization_1", "main_item_specialization_2"}));
    ConfirmAndWaitForTheRun();
    EXPECT_EQ(CustomRoles(), 0u);
    // The preset's profession 1 comes first, then the common 7 and 6, then 4 and 5, for which the
    // two specialization items stand.
    EXPECT_EQ(SaveData::Data->ProfessionsList, (Strings{"main_profession_1", "main_profession_7", "main_profession_6",
                                                        "main_profession_4", "main_profession_5"}));
    EXPECT_EQ(SaveData::Data->ChronoWeapons, (Strings{"main_item_weapon_1", "main_item_weapon_2"}));
    EXPECT_EQ(SaveData::Data->RolePortrait, "main_portrait_1");
    EXPECT_EQ(UserData::Data->StartNewGameCount, 1);
    // The weapons are also remembered in the profile, apart from the run's own record.
    EXPECT_EQ(UserData::Data->WeaponSlots, (Strings{"main_item_weapon_1", "main_item_weapon_2"}));
}

TEST_F(RoleCreation, ARunInAGalaxyWithAnOverlordMeetsItAfterTheChapterTitle) {
    Open();
    SelectPreset("main_role_1");
    // ConfirmAndWaitForTheRun is not used here, because it returns after the mask has gone and
    // this test has to see the mask.
    ASSERT_TRUE(ui.Click("PanelCreateRole/BtnOK"));
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data && StarNodeManager::Instance().GetNodesCount() > 0; },
                             "the run's star map", 1200));
    auto& map = StarNodeManager::Instance();
    // ConfigLine and its Overlord list are checked fatally, as the lines below dereference the one
    // and take the first entry of the other.
    ASSERT_TRUE(map.ConfigLine);
    ASSERT_FALSE(map.ConfigLine->Overlord.empty()) << map.ConfigLine->ID << " names no overlord";
    const std::string id = SaveData::Data->GalaxyOverlordID;
    // The row can list several overlords; in this galaxy the run takes the first.
    EXPECT_EQ(id, MyString::ToText(map.ConfigLine->Overlord[0]));
    EXPECT_TRUE(map.IsHaveOverlord());
    ASSERT_TRUE(map.Overlord());
    EXPECT_EQ(map.Overlord()->ID, id);
    // The chapter title first, over a mask; the banner shows the overlord once it is over.
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.IsVisible("PanelMask"); }, "the chapter title", 600));
    EXPECT_FALSE(ui.IsVisible("PanelBanner/Node/GlobalSkill/Box"));
    // Waiting for the mask to go makes sense only after it was seen. Without the wait above, this
    // one could pass before the title had even appeared.
    ASSERT_TRUE(ui.WaitUntil([this] { return !ui.IsVisible("PanelMask"); }, "the end of the chapter title", 1200));
    EXPECT_TRUE(ui.WaitUntil([this] { return ui.IsVisible("PanelBanner/Node/GlobalSkill/Box"); }, "the overlord box", 120));
}

TEST_F(RoleCreation, AChangedTitleKeepsOneCustomRoleWithoutTheCommonProfessions) {
    auto settings = ConfigGlobalSetting::GetConfig();
    settings->CommonProfessions = {MyString::From("main_profession_7"), MyString::From("main_profession_6")};
    Open();
    SelectPreset("main_role_1");
    // Changing the texts is enough to make the preset a role of the player's own; the professions
    // and weapons stay those of the preset.
    Panel()->RoleName->SetText("Ada");
    Panel()->RoleTitle->SetText("Admiral");
    ConfirmAndWaitForTheRun();
    ASSERT_EQ(CustomRoles(), 1u);
    // A reference to the stored role, read again after the panel has been reopened, so the profile
    // must keep this same object until the end of the test.
    const CustomRoleSet& set = *UserData::Data->CustomRoles[0];
    EXPECT_EQ(set.Name, "Ada");
    EXPECT_EQ(set.Title, "Admiral");
    // The common professions 7 and 6 are left out. The run adds them from the settings, so a saved
    // copy would bring them in a second time.
    EXPECT_EQ(set.Professions, (Strings{"main_profession_1", "main_profession_4", "main_profession_5"}));
    EXPECT_EQ(set.ChronoWeapons, (Strings{"main_item_weapon_1", "main_item_weapon_2"}));
    EXPECT_EQ(set.RolePortrait, "main_portrait_1");

    // The same custom role again, chosen from the list: still one.
    StrategyManager::Instance().ClearStrategy(true);
    // The first run was cleared before this, so the panel opens again as it would for a new game,
    // now with the custom role in its list.
    Open();
    UIItemRole* item = RoleItem(set.Name);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsCanDelete);
    ASSERT_TRUE(ui.Click(item->gameObject()));
    EXPECT_TRUE(ui.IsVisible("PanelCreateRole/BtnDeleteRole"));
    EXPECT_EQ(Panel()->RoleTitle->text(), "Admiral");
    // The role is recognised by its professions, given in stored order with the main one first.
    EXPECT_TRUE(Panel()->GetIsRoleExist({"main_profession_1", "main_profession_4", "main_profession_5"}));
    // The handler is called directly, because the count of custom roles can be read right
    // afterwards without waiting for a run.
    Panel()->OnClickBtnOK();
    EXPECT_EQ(CustomRoles(), 1u);
}

TEST_F(RoleCreation, ASpecializationTakenBySlotTwoLeavesSlotOne) {
    Open();
    UIPanelCreateRole::SelectingSpecIndex = 0;
    Pick("main_item_specialization_1");
    UIPanelCreateRole::SelectingSpecIndex = 1;
    // The item already sits in slot one. Picking it for slot two moves it, so the boxes go from
    // item and empty to empty and item, and the role never holds it twice.
    Pick("main_item_specialization_1");
    EXPECT_EQ(SpecItems(), (Strings{"", "main_item_specialization_1"}));
    // An emptied box keeps its kind, which a click on it passes to the codex as the tab to open.
    EXPECT_EQ(Panel()->SpecializationBoxes()[0]->GetItemType(), "Specialization");
    // An index past the boxes goes to the first empty one.
    UIPanelCreateRole::SelectingSpecIndex = 7;
    Pick("main_item_specialization_3");
    // Index 7 has no box, so the item lands in box 0, the first empty one, and box 1 keeps what it
    // had.
    EXPECT_EQ(SpecItems(), (Strings{"main_item_specialization_3", "main_item_specialization_1"}));
}

TEST_F(RoleCreation, TheSecondaryPickedAsPrimarySwapsAndThePrimaryChangesNothing) {
    Open();
    SelectPreset("main_role_1");
    UIPanelCreateRole* panel = Panel();
    panel->ChangeWeaponSlot = 1;
    // Weapon 1 is already the primary, so picking it for slot 1 has to leave both slots as they
    // were.
    Pick("main_item_weapon_1");
    EXPECT_EQ(panel->ChronoWeaponList, (Strings{"main_item_weapon_1", "main_item_weapon_2"}));
    Pick("main_item_weapon_2");
    // Weapon 2 was the secondary. Taking it as primary sends weapon 1 to the other slot, so the
    // pair 1, 2 becomes 2, 1 and no weapon is held twice.
    EXPECT_EQ(panel->ChronoWeaponList, (Strings{"main_item_weapon_2", "main_item_weapon_1"}));
    EXPECT_EQ(panel->PrimaryWeapon->GetItemID(), "main_item_weapon_2");
    EXPECT_EQ(panel->SecondaryWeapon->GetItemID(), "main_item_weapon_1");
    // Swapping with an empty slot leaves the other one empty.
    panel->OnChangeChronoWeapon(nullptr, 1);
    // A null item empties the given slot and leaves the other alone.
    EXPECT_EQ(panel->ChronoWeaponList, (Strings{"", "main_item_weapon_1"}));
    // ChangeWeaponSlot is still 1, so weapon 1 moves up from slot 2 and the empty string goes down
    // in exchange.
    Pick("main_item_weapon_1");
    EXPECT_EQ(panel->ChronoWeaponList, (Strings{"main_item_weapon_1", ""}));
}

TEST_F(RoleCreation, TheWeaponBoxesOpenTheCodexOnTheirSlot) {
    Open();
    SelectPreset("main_role_1");
    ASSERT_TRUE(ui.Click("PanelCreateRole/CustomArea/DetailArea/SecondaryWeapon"));
    // The click itself sets the target slot, which the tests with Pick set by hand.
    EXPECT_EQ(Panel()->ChangeWeaponSlot, 2);
    UIPanelItems* codex = UIPanelItems::Get();
    ASSERT_NE(codex, nullptr);
    EXPECT_EQ(codex->ShowCertainTabType, "ChronoWeapon");
    // True for a weapon slot, while a specialization slot opens the codex with this flag false.
    EXPECT_TRUE(codex->IsShowCannotSelectProfessionItem);
    // The selection may come later than the panel, so both are waited for; the next line
    // dereferences SelectingUIItem.
    ASSERT_TRUE(ui.WaitUntil([codex] { return codex->IsShow() && codex->SelectingUIItem; }, "the codex's list", 200));
    EXPECT_EQ(codex->SelectingUIItem->GetItemID(), "main_item_weapon_2") << "the slot's weapon preselected";
}

TEST_F(RoleCreation, ARandomRoleWithOneOwnedWeaponHasAnEmptySlotThatOKNames) {
    // Takes the second weapon from the profile before the panel opens, so the random role has just
    // one weapon to draw.
    UserData::Data->Items.erase(std::remove_if(UserData::Data->Items.begin(), UserData::Data->Items.end(),
                                               [](const auto& item) { return item->ID == "main_item_weapon_2"; }),
                                UserData::Data->Items.end());
    Open();
    ASSERT_TRUE(ui.Click("PanelCreateRole/RoleArea/RoleList/Viewport/Content/BtnRandomRole"));
    UIPanelCreateRole* panel = Panel();
    // The draw fills what it can and leaves an empty string for the rest; it neither repeats the
    // weapon nor shortens the list.
    EXPECT_EQ(panel->ChronoWeaponList, (Strings{"main_item_weapon_1", ""}));
    EXPECT_TRUE(panel->SelectedProfession->IsFull());
    EXPECT_EQ(SpecItems().size(), 2u) << "two of the three candidates";
    for (const auto& id : SpecItems()) EXPECT_NE(id, "");
    // A pick for the empty slot writes into the list's second entry.
    panel->ChangeWeaponSlot = 2;
    // The one weapon is already in slot 1, so this pick moves it and slot 1 becomes empty.
    Pick("main_item_weapon_1");
    EXPECT_EQ(panel->ChronoWeaponList, (Strings{"", "main_item_weapon_1"})) << "swapped into slot 2";
    // The list still has two entries, yet OK refuses: it is an empty entry that counts, not the
    // length.
    ui.Click("PanelCreateRole/BtnOK");
    EXPECT_TRUE(Asked(Text("Menu|Not_Select_Weapons")));
}

TEST_F(RoleCreation, APresetListingOneWeaponStillHasTwoSlots) {
    auto row = ConfigManager::Instance().GetConfig<ConfigRole>()->GetItem("main_role_1");
    // Shortens the preset's row before the panel opens, so selecting it has to fill up the missing
    // second entry.
    row->ChronoWeapons = {MyString::From("main_item_weapon_1")};
    Open();
    SelectPreset("main_role_1");
    EXPECT_EQ(Panel()->ChronoWeaponList, (Strings{"main_item_weapon_1", ""}));
    EXPECT_FALSE(Panel()->SecondaryWeapon->IsFull());
    Panel()->ChangeWeaponSlot = 2;
    Pick("main_item_weapon_2");
    // Writing to slot 2 works because the list was filled up to two entries when the preset was
    // selected.
    EXPECT_EQ(Panel()->ChronoWeaponList, (Strings{"main_item_weapon_1", "main_item_weapon_2"}));
}

TEST_F(RoleCreation, ACustomRoleSkipsStoredProfessionsWithoutAPortrait) {
    auto set = std::make_shared<CustomRoleSet>();
    set->Name = "Kite";
    set->Title = "Ranger";
    set->RolePortrait = "main_portrait_3";
    // The first entry is the main profession and the others are specializations. Profession 7 has
    // no portrait, so of 7 and 6 only 6 is left.
    set->Professions = {"main_profession_3", "main_profession_7", "main_profession_6"};
    set->ChronoWeapons = {"main_item_weapon_1", "main_item_weapon_2"};
    UserData::Data->CustomRoles.push_back(set);
    Open();
    UIItemRole* item = RoleItem("Kite");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSpecializations(), Strings{"main_profession_6"});
    ASSERT_TRUE(ui.Click(item->gameObject()));
    // One box and not two: the boxes follow the specializations that remain, and the item standing
    // for profession 6 fills the single one.
    EXPECT_EQ(SpecItems(), Strings{"main_item_specialization_3"});
}

TEST_F(RoleCreation, DeletingTheChosenCustomRoleEmptiesItFromListAndProfile) {
    auto set = std::make_shared<CustomRoleSet>();
    set->Name = "Kite";
    set->Title = "Ranger";
    set->Professions = {"main_profession_3", "main_profession_4", "main_profession_5"};
    set->ChronoWeapons = {"main_item_weapon_1", "main_item_weapon_2"};
    UserData::Data->CustomRoles.push_back(set);
    Open();
    ASSERT_TRUE(ui.Click(RoleItem("Kite")->gameObject()));
    ASSERT_TRUE(ui.Click("PanelCreateRole/BtnDeleteRole"));
    ASSERT_TRUE(Asked(Text("Menu|Are_You_Sure_To_Select_This_Role")));
    // The first button confirms. The role goes only after this answer, not with the click on the
    // delete button.
    ASSERT_TRUE(ui.Click("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
    EXPECT_EQ(CustomRoles(), 0u);
    EXPECT_EQ(RoleItem("Kite"), nullptr);
    // No run was started here, so the file shows that the deletion itself writes the profile.
    ASSERT_TRUE(UserData::IsFileExist()) << "saved at once";
    EXPECT_TRUE(Panel()->BtnCreateRole->isOn()) << "the empty new role again";
    EXPECT_FALSE(ui.IsVisible("PanelCreateRole/BtnDeleteRole"));
}

TEST_F(RoleCreation, ARoleWhoseProfessionHasNoItemLeavesTheBoxEmptyAndOKRefuses) {
    auto set = std::make_shared<CustomRoleSet>();
    set->Name = "Old hand";
    set->Title = "Veteran";
    // No item stands for this profession, so the role can be listed and chosen but its profession
    // box has nothing to show.
    set->Professions = {"main_profession_2"};
    set->ChronoWeapons = {"main_item_weapon_1", "main_item_weapon_2"};
    UserData::Data->CustomRoles.push_back(set);
    Open();
    SelectPreset("main_role_1");  // a full profession box first
    ASSERT_TRUE(ui.Click(RoleItem("Old hand")->gameObject()));
    // The preset had filled this box just before, so an empty box shows that its item was cleared
    // and not kept for the new role.
    EXPECT_FALSE(Panel()->SelectedProfession->IsFull());
    // The empty box still knows its kind, so the player can open the codex on it and choose a
    // profession that has an item.
    EXPECT_EQ(Panel()->SelectedProfession->GetItemType(), "Profession");
    ui.Click("PanelCreateRole/BtnOK");
    EXPECT_TRUE(Asked(Text("Menu|Not_Select_Profession")));
    EXPECT_EQ(SaveData::Data, nullptr);
}

TEST_F(RoleCreation, APortraitPickedOnThePortraitPanelIsTheRolesPortrait) {
    Open();
    ASSERT_TRUE(ui.Click("PanelCreateRole/CustomArea/DetailArea/BtnRolePortrait"));
    ASSERT_TRUE(ui.WaitVisible("PanelPortrait/Box/Content", 60));
    // The entries share one name, so FindAll with the same path gives them all, in the order in
    // which the next click counts them.
    EXPECT_EQ(ui.FindAll("PanelPortrait/Box/Content/UIItemPortrait").size(), 3u);
    auto entries = ui.FindAll("PanelPortrait/Box/Content/UIItemPortrait");
    ASSERT_TRUE(ui.Click(entries[1]));
    // Index 1 is the second entry, which is portrait 2. A click on it both sets the portrait and
    // closes the panel, with no further button.
    EXPECT_EQ(Panel()->SelectRolePortrait, "main_portrait_2");
    EXPECT_TRUE(ui.WaitHidden("PanelPortrait", 60));
}

}  // namespace

namespace {

using role_test::RoleFixture;
using role_test::Strings;

// Adds nothing to the fixture; it gives the tests of this start a suite name of their own.
class DefaultRoleStart : public RoleFixture {};

TEST_F(DefaultRoleStart, StartsTheFirstChaptersGalaxyWithTheDefaultRoleAtOnce) {
    auto settings = ConfigGlobalSetting::GetConfig();
    const std::string galaxy = MyString::ToText(settings->Chapter1Galaxy);
    auto role = ConfigManager::Instance().GetConfig<ConfigRole>()->GetItem(MyString::ToText(settings->DefaultRole));
    ASSERT_TRUE(role);
    // The callback holds this variable by reference, so it has to live until the wait below has
    // seen it turn true.
    bool ready = false;
    // Skips the difficulty menu and role creation. The callback reports when the star map is
    // there, so nothing about the run is read before it.
    UIPanelMainMenu::Get()->StartNewGameWithDefaultDiffAndRole([&] { ready = true; });
    EXPECT_FALSE(ui.IsVisible("PanelTransition")) << "no transition";
    ASSERT_TRUE(ui.WaitUntil([&] { return ready; }, "the star map", 1200));
    ASSERT_TRUE(SaveData::Data);
    EXPECT_GT(StarNodeManager::Instance().GetNodesCount(), 0);
    EXPECT_EQ(SaveData::Data->GalaxyID, galaxy);
    // The chapter's galaxy is also left in this static, so it is checked next to the run's own
    // GalaxyID.
    EXPECT_EQ(UIPanelCreateRole::ChapterGalaxy, galaxy);
    Strings professions{MyString::ToText(role->Profession)};
    for (const auto& id : settings->CommonProfessions) professions.push_back(MyString::ToText(id));
    for (const auto& id : role->Specilizations) professions.push_back(MyString::ToText(id));
    // The same order as in a run started through the panel: profession, common professions,
    // specializations.
    EXPECT_EQ(SaveData::Data->ProfessionsList, professions);
    EXPECT_EQ(SaveData::Data->RoleName, role->Name->ToString());
    EXPECT_EQ(SaveData::Data->ChronoWeapons, (Strings{"main_item_weapon_1", "main_item_weapon_2"}));
    EXPECT_TRUE(UserData::Data->CustomRoles.empty());
}

}  // namespace

namespace {

using role_test::RoleFixture;
using role_test::Strings;

class CodexPick : public RoleFixture {
protected:
    // Looks through the entries the codex holds at the moment, so it is called after the codex has
    // opened. Null means that the item is not listed.
    static UIItemItem* Entry(const std::string& id) {
        for (UIItemItem* entry : UIPanelItems::Get()->GetEntries())
            if (entry->GetItemID() == id) return entry;
        return nullptr;
    }
};

TEST_F(CodexPick, ASlotClickedOpensTheCodexWhosePickFillsThatSlot) {
    Open();
    std::vector<UIItemIconBox*> boxes = Panel()->SpecializationBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // Nothing sets SelectingSpecIndex by hand here: the click on the second box has to do it.
    ASSERT_TRUE(ui.Click(boxes[1]->gameObject()));
    const char* select = "PanelItems/Body/ItemContentDescArea/BtnSelect";
    ASSERT_TRUE(ui.WaitVisible(select, 200)) << "the codex in its select mode";
    UIItemItem* entry = Entry("main_item_specialization_3");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(ui.Click(entry->gameObject()));
    // Choosing an entry does not fill the slot yet; the select button hands the item over and
    // closes the codex.
    ASSERT_TRUE(ui.Click(select));
    ASSERT_TRUE(ui.WaitHidden("PanelItems", 200));
    // The first box stays empty. Had the click not recorded its box, the item could have landed in
    // box 0.
    EXPECT_EQ(SpecItems(), (Strings{"", "main_item_specialization_3"}));
}

}  // namespace
