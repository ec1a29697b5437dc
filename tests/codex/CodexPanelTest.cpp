// The codex's tabs and lists: which tabs an opener gets, the select button, an item opened on its
// own tab, the order of chrono weapons, force unlock and upgrade with their refusals and prices, a
// locked pick refused, and the tab marks of newly unlocked items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codex/CodexFixture.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"
#include "tools/GMScreens.h"
#include "tools/UISavesLevelMenu.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyInt.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "campaign/ItemManager.h"
#include "platform/views/UIViewButton.h"
#include "ui/RedDotManager.h"

namespace {

using codex_test::CodexFixture;

// Drives the codex through its different openers on the fixture's small set of items and reads
// back tabs, entries, buttons and questions. A test sets up the profile and the neighbouring
// panels, opens the codex, waits until it is shown and then checks it. Profile, item manager and
// panels are reached through global accessors, so what one case changes is still there for the
// next. The loops therefore set their inputs again for each case and close the codex at its end.
class CodexPanel : public CodexFixture {};

// The opener is the type handed to ShowWithCertainTab; the shown tabs are compared as a list, so
// their order counts too.
struct TabCase {
    std::string opener;
    std::vector<std::string> shown;
};

// An opener may be an item type or a tab's own type. "Relic" and "__ShowRelics" lead to the same
// tab, and "Guide" leads to "__ShowGuides", while "Gadget" names both the items and their tab.
TEST_F(CodexPanel, OpeningWithATypeShowsThatTabAlone) {
    const std::vector<TabCase> cases = {
        {"ChronoWeapon", {"ChronoWeapon"}},
        {"__ShowRelics", {"__ShowRelics"}},
        {"Relic", {"__ShowRelics"}},
        {"Guide", {"__ShowGuides"}},
        {"Gadget", {"Gadget"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        Codex()->ShowWithCertainTab(c.opener, false);
        ASSERT_TRUE(WaitShown());
        EXPECT_EQ(ShownTabs(), c.shown);
        Close();
    }
    // The normal set of the main menu's collection button leaves chrono weapons and relics out;
    // the pause menus' plain show lists every tab in the order they are built.
    Codex()->ShowItems();
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(ShownTabs(), (std::vector<std::string>{"Profession", "Specialization", "Gadget", "__ShowStructures",
                                                     "__ShowAttachments", "__ShowGuides", "__ShowRecords"}));
    // With several tabs on show, the first of them is the one selected.
    EXPECT_EQ(Codex()->SelectingTab, "Profession");
    Close();
    Codex()->Show();
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(ShownTabs(), (std::vector<std::string>{"ChronoWeapon", "__ShowRelics", "Profession", "Specialization",
                                                     "Gadget", "__ShowStructures", "__ShowAttachments", "__ShowGuides",
                                                     "__ShowRecords"}));
}

struct SelectCase {
    bool roleCreationShows;
    std::string opener;
    bool selectShown;
};

// Three things must hold for the button: role creation shows, the codex was opened for a certain
// tab, and that tab is not the relics. The cases with role creation and no button each break one
// of the last two.
TEST_F(CodexPanel, TheSelectButtonShowsOnlyForATabWhileRoleCreationShowsAndNeverOnRelics) {
    const std::vector<SelectCase> cases = {
        {false, "ChronoWeapon", false}, {true, "ChronoWeapon", true}, {true, "__ShowRelics", false},
        {true, "", false},              {true, "Gadget", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener + (c.roleCreationShows ? " with role creation" : ""));
        // Role creation is shown or hidden explicitly in both branches, because its state carries
        // over from the case before.
        if (c.roleCreationShows) {
            UIPanelCreateRole::Get()->Show();
        } else {
            UIPanelCreateRole::Get()->Hide();
        }
        Frames(20);
        if (c.opener.empty())
            Codex()->Show();
        else
            Codex()->ShowWithCertainTab(c.opener, true);
        ASSERT_TRUE(WaitShown());
        EXPECT_EQ(Ui().IsVisible("PanelItems/Body/ItemContentDescArea/BtnSelect"), c.selectShown);
        Close();
    }
}

TEST_F(CodexPanel, AnItemIdOpensItsTabWithTheItemSelected) {
    // Only the item's id is given, so the codex has to work out the tab from the item itself.
    Codex()->ShowWithSelectItem("fx_gadget", true);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Codex()->SelectingTab, "Gadget");
    ASSERT_NE(Codex()->SelectingUIItem, nullptr);
    EXPECT_EQ(Codex()->SelectingUIItem->GetItemID(), "fx_gadget");
    EXPECT_TRUE(Codex()->SelectingUIItem->Toggle->isOn());
    EXPECT_EQ(Ui().Text("PanelItems/Body/ItemContentDescArea/ItemName"), "Gadget");
    // The id waiting to be selected is used up by this opening.
    EXPECT_TRUE(Codex()->AutoSelectItemID.empty());
    Close();
    // A relic id is selected inside the tree.
    Codex()->ShowWithSelectItem("", "fx_relic_b", true);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Codex()->SelectingTab, "__ShowRelics");
    ASSERT_NE(Codex()->SelectingUIItem, nullptr);
    EXPECT_EQ(Codex()->SelectingUIItem->GetItemID(), "fx_relic_b");
}

TEST_F(CodexPanel, OwnedChronoWeaponsListFirstAndATabSelectedAgainRefills) {
    Codex()->ShowWeapon();
    ASSERT_TRUE(WaitShown());
    std::vector<std::string> ids = EntryIDs();
    ASSERT_GE(ids.size(), 2u);
    // The fixture lists the locked one first; every owned weapon (the shipped ones are owned by
    // none here but the fixture's) comes before every other.
    EXPECT_EQ(ids.front(), "fx_weapon_owned");
    auto lockedAt = std::find(ids.begin(), ids.end(), "fx_weapon_locked");
    EXPECT_NE(lockedAt, ids.end());
    // Owning the weapon does not by itself touch the list read above; the tab is selected again to
    // fill it anew. With both weapons owned, the fixture's order decides between them, so the one
    // that was locked now comes first.
    Own("fx_weapon_locked", 0);
    Codex()->GetTabs().front()->Select(true);
    ids = EntryIDs();
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 2),
              (std::vector<std::string>{"fx_weapon_locked", "fx_weapon_owned"}));
}

TEST_F(CodexPanel, AContentPresetTurnsTheCodexToTheNewProfilesChronoWeapons) {
    Codex()->ShowWithCertainTab("Gadget", true);
    ASSERT_TRUE(WaitShown());
    // Starting on gadgets makes the switch visible: both the tab and its entries have to change.
    ASSERT_EQ(EntryIDs(), (std::vector<std::string>{"fx_gadget", "fx_gadget_bound"}));
    auto* canvas = platform::UIFactory::CreateCanvas("Menu");
    UISavesLevelMenu* presets = GMScreens::BuildSavesLevelMenu(canvas->transform());
    // The codex stays open while the preset is applied and is not reopened, so the checks below
    // see it refresh itself.
    presets->UnlockProgress(0);
    EXPECT_EQ(ShownTabs(), std::vector<std::string>{"ChronoWeapon"});
    EXPECT_TRUE(Codex()->GetTabs().front()->Toggle->isOn());
    const std::vector<std::string> ids = EntryIDs();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "fx_weapon_locked"), ids.end()) << "the weapons are listed";
    // The old tab's entries must be gone, not merely joined by the weapons.
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "fx_gadget"), ids.end());
}

TEST_F(CodexPanel, ItemsBoundToAProfessionWithoutTypeAreLeftOutWhenAsked) {
    Codex()->ShowWithCertainTab("Gadget", true);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(EntryIDs(), (std::vector<std::string>{"fx_gadget", "fx_gadget_bound"}));
    Close();
    // Same tab and same items as above; only the flag differs, and fx_gadget_bound drops out.
    Codex()->ShowWithCertainTab("Gadget", false);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(EntryIDs(), (std::vector<std::string>{"fx_gadget"}));
}

// One click on the unlock button: where it happens, what the player holds, and the text key of the
// refusal if there is one.
struct UnlockCase {
    const char* what;
    bool fromMainMenu;
    int strangelets;
    std::string message;  // a refusal, or empty for the question
};

// Each refusal has a single cause. Inside a run the player holds 500, far more than the price of
// 80, so only the place can refuse. With 79 just one strangelet is lacking, and exactly 80 is
// enough and leaves 0. The paying case has to stay last, because it acquires the weapon and
// changes its price for whatever follows.
TEST_F(CodexPanel, ForceUnlockIsRefusedInARunAndWhenShortAndPaysThePriceReadAtTheQuestion) {
    const std::vector<UnlockCase> cases = {
        {"inside a run", false, 500, "Menu|Cannot_Buy_Item_In_Galaxy"},
        {"short of strangelets", true, 79, "Menu|Not_Enough_Strangelet"},
        {"enough", true, 80, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Whether the main menu shows is what separates a run from the time between runs here.
        if (c.fromMainMenu)
            UIPanelMainMenu::Get()->Show();
        else
            UIPanelMainMenu::Get()->Hide();
        Frames(30);
        UserData::Data->Strangelet = c.strangelets;
        Codex()->ShowWithSelectItem("ChronoWeapon", "fx_weapon_locked", false);
        ASSERT_TRUE(WaitShown());
        ASSERT_EQ(Codex()->SelectingUIItem->GetItemID(), "fx_weapon_locked");
        // The button and its price are there in the refused cases too; the refusal comes only
        // after the click.
        EXPECT_EQ(Ui().Text("PanelItems/Body/ItemContentDescArea/BtnForceUnlock"), "Unlock: 80 strangelets");
        Ui().Click("PanelItems/Body/ItemContentDescArea/BtnForceUnlock");
        Frames(10);
        if (!c.message.empty()) {
            EXPECT_EQ(QuestionText(), Text(c.message));
            Answer(0);
            // A refusal must leave both the purse and the acquired items as they were.
            EXPECT_EQ(UserData::Data->Strangelet, c.strangelets);
            EXPECT_TRUE(ItemManager::Instance().AcquiredItems.empty());
        } else {
            // The locked weapon goes by its unknown name until it is owned.
            EXPECT_EQ(QuestionText(), "Spend 80 strangelets to unlock An unknown chrono weapon?");
            // The price was taken when the question opened.
            Items()->GetItem("fx_weapon_locked")->StrangeletValue = MyInt::From(5);
            // Answer 1 accepts the question, while 0 above dismisses a refusal.
            Answer(1);
            EXPECT_EQ(UserData::Data->Strangelet, 0);
            ASSERT_EQ(ItemManager::Instance().AcquiredItems.size(), 1u);
            EXPECT_EQ(ItemManager::Instance().AcquiredItems[0].ID, "fx_weapon_locked");
            EXPECT_TRUE(ItemManager::Instance().AcquiredItems[0].IsNewGet);
        }
        Close();
    }
}

// Experience before the click, whether the button shows, and the price it names; the price is not
// looked at when nothing is offered.
struct UpgradeCase {
    int exp;
    bool offered;
    int price;
};

// Traced for 250 experience: two thresholds are reached, so the item is at level 2 and pays the
// second price, 70. Of 100 strangelets 30 remain, and the experience rises to 500. At 500 the last
// threshold is reached and the button is gone.
TEST_F(CodexPanel, ForceUpgradeBelowTheFirstLevelOffersAndChargesTheFirstPrice) {
    // Thresholds 100, 250, 500; the price at level n is the n-th price (30, then 70). Below the first
    // threshold the item is at level 0 and pays the first price too.
    const std::vector<UpgradeCase> cases = {{0, true, 30}, {100, true, 30}, {250, true, 70}, {500, false, 0}};
    UIPanelMainMenu::Get()->Show();
    Frames(30);
    for (const auto& c : cases) {
        SCOPED_TRACE("EXP " + std::to_string(c.exp));
        // Experience and strangelets are written afresh, so a case does not build on the upgrade
        // bought before it. The 100 strangelets cover the dearest price, 70.
        ItemManager::Instance().GetItem("fx_weapon_owned")->EXP = c.exp;
        UserData::Data->Strangelet = 100;
        Codex()->ShowWithSelectItem("ChronoWeapon", "fx_weapon_owned", false);
        ASSERT_TRUE(WaitShown());
        EXPECT_EQ(Ui().IsVisible("PanelItems/Body/ItemContentDescArea/BtnForceUpgrade"), c.offered);
        if (c.offered) {
            EXPECT_EQ(Ui().Text("PanelItems/Body/ItemContentDescArea/BtnForceUpgrade"),
                      "Upgrade: " + std::to_string(c.price) + " strangelets");
            Ui().Click("PanelItems/Body/ItemContentDescArea/BtnForceUpgrade");
            Frames(10);
            EXPECT_EQ(QuestionText(), "Spend " + std::to_string(c.price) + " strangelets to raise Owned Cannon by one level?");
            Answer(1);
            EXPECT_EQ(UserData::Data->Strangelet, 100 - c.price);
            // Exactly the experience missing to the next threshold.
            const int next = c.exp < 100 ? 100 : c.exp < 250 ? 250 : 500;
            EXPECT_EQ(ItemManager::Instance().GetItem("fx_weapon_owned")->EXP, next);
        }
        Close();
    }
}

TEST_F(CodexPanel, ALockedItemCannotBePickedAndAPickRaisesTheChosenId) {
    // Role creation has to show first, or the codex would not offer its select button.
    UIPanelCreateRole::Get()->Show();
    Frames(20);
    std::vector<std::string> picked;
    // Listening starts before the first click, so an id raised by the refused pick would be caught
    // as well.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_SelectCertainItem, this,
                                                [&](const std::string& id) { picked.push_back(id); });
    Codex()->ShowWithSelectItem("ChronoWeapon", "fx_weapon_locked", true);
    ASSERT_TRUE(WaitShown());
    ASSERT_TRUE(Ui().Click("PanelItems/Body/ItemContentDescArea/BtnSelect"));
    Frames(10);
    EXPECT_EQ(QuestionText(), Text("Menu|Cannot_Select_Locked_Item"));
    Answer(0);
    EXPECT_TRUE(picked.empty());
    // The refusal leaves the codex open, and the next pick goes on in it without a new opening.
    EXPECT_TRUE(Codex()->IsShow());
    ASSERT_TRUE(Ui().Click(Entry("fx_weapon_owned")->gameObject()));
    ASSERT_TRUE(Ui().Click("PanelItems/Body/ItemContentDescArea/BtnSelect"));
    Frames(20);
    // Exactly one id arrives, from the second click, and that pick also closes the codex.
    EXPECT_EQ(picked, (std::vector<std::string>{"fx_weapon_owned"}));
    EXPECT_TRUE(Codex()->IsNotVisible());
}

TEST_F(CodexPanel, TabMarksFollowTheNewlyUnlockedItems) {
    // The plain show lists all the tabs, so a mark on any of them can be seen.
    Codex()->Show();
    ASSERT_TRUE(WaitShown());
    // Collects the types of the tabs whose dot is on. The count is asked before at(), which throws
    // for a tab without an entry.
    auto marked = [] {
        std::vector<std::string> kinds;
        for (UIItemItemsTab* tab : Codex()->GetTabs())
            if (RedDotManager::Instance().AllRedDots.count(tab->transform()) &&
                RedDotManager::Instance().AllRedDots.at(tab->transform()).Get())
                kinds.push_back(tab->ItemType);
        return kinds;
    };
    EXPECT_TRUE(marked().empty());
    UserData::Data->NewUnlockItems = {"fx_gadget", "fx_relic_a", "fx_guide_1"};
    // Writing the list does not announce anything; this event makes the marks follow it, both here
    // and after the clearing below.
    ItemManager::Instance().SendNewUnlockItemEvent();
    // The marks come in tab order, not in the order of the unlocked ids: the gadget was listed
    // first, yet the relics tab leads.
    EXPECT_EQ(marked(), (std::vector<std::string>{"__ShowRelics", "Gadget", "__ShowGuides"}));
    // Reading the gadget clears its flag and its tab's mark.
    for (UIItemItemsTab* tab : Codex()->GetTabs())
        if (tab->ItemType == "Gadget") tab->Select(true);
    ASSERT_NE(Entry("fx_gadget"), nullptr);
    // The entry exists only while its tab is filled, hence the selection above. After the click
    // the mark goes out without the test sending the event again.
    Entry("fx_gadget")->OnClick();
    EXPECT_EQ(marked(), (std::vector<std::string>{"__ShowRelics", "__ShowGuides"}));
    UserData::Data->NewUnlockItems.clear();
    ItemManager::Instance().SendNewUnlockItemEvent();
    EXPECT_TRUE(marked().empty());
}

}  // namespace
