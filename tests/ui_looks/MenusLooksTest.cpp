// The menus drawn offscreen at two window sizes: a question box with icon and toggle, the options,
// the mods, and the pause menu on the star map and in battle. Each panel lies inside the screen,
// every shown text fits its box and stands out from what is behind it, and no picture is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/Mod.h"
#include "data/ModManager.h"
#include "data/MyBool.h"
#include "data/MyValue.h"
#include "data/tables/BattleTables.h"
#include "battle/Player.h"
#include "cards/UICardFilter.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "platform/widgets/UIGraph.h"
#include "platform/widgets/InputField.h"
#include "support/DrawnWidgets.h"
#include "support/CardPanelChecks.h"
#include "save/UserData.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelMods.h"
#include "frontend/UIPanelOption.h"
#include "platform/widgets/Dropdown.h"
#include "frontend/UIQuestion.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/OffscreenWindow.h"
#include "support/ReadableTexts.h"
#include "support/ShippedGameWindow.h"
#include "support/RunOnStarMap.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

using testing_support::WindowSize;

// Starts each test on the main menu of the shipped game with the window at the size under test.
// The tests then open one panel after another in the same running game: wait until it shows, let
// some frames pass, take a picture, check texts and positions, and close it again before the next.
// Because the steps share one game, a panel left open would disturb the ones after it. The mods
// are kept in a manager that outlives the fixture, so TearDown has to clear them.
class MenusLooks : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be asked for here before
        // the interface is waited on.
        if (IsSkipped()) return;
        const WindowSize size = GetParam();
        ASSERT_TRUE(ui.WaitUntil(
            [] {
                platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
                // The panel may not exist yet, which the first test guards against. The profile is
                // waited for as well, since the tests read UserData::Data later on.
                return menu && menu->IsVisible() && UserData::Data;
            },
            "the main menu", 1500));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        // The start-up applies the profile's saved resolution; the window size under test comes after.
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(30);
        // ExpectOnScreen measures against the size under test and not against a picture, so the
        // window must really have that size before any test starts.
        ASSERT_EQ(m_window->CaptureFrame().width(), size.width);
    }
    void TearDown() override {
        // The mods added by a test sit in a singleton; left there, they would show up in the next
        // test's list.
        ModManager::Instance().AllLoadedMods.clear();
        ShippedGameWindow::TearDown();
    }

    // The rectangle lies wholly on the screen.
    void ExpectOnScreen(const platform::GameObject* go, const std::string& what) {
        // A missing object is reported under its name and ends only this helper, so the caller
        // still checks its other parts.
        ASSERT_NE(go, nullptr) << what;
        platform::Rect r = platform::RectTransform::Of(go)->GetScreenRect();
        EXPECT_GE(r.xMin(), -0.5f) << what;
        EXPECT_GE(r.yMin(), -0.5f) << what;
        EXPECT_LE(r.xMax(), GetParam().width + 0.5f) << what;
        EXPECT_LE(r.yMax(), GetParam().height + 0.5f) << what;
    }

    // Call this only while the pause menu is open: the same key opens the menu when it is closed.
    // A failed wait ends this helper but not the test that called it.
    void ClosePause() {
        ui.PressKey(platform::KeyCode::Escape);
        ASSERT_TRUE(ui.WaitHidden("PanelESC", 120));
    }

    testing_support::UiDriver ui{3000};
};

TEST_P(MenusLooks, QuestionOptionsModsAndBothPauseMenusAreReadableAndComplete) {
    // A question with everything it can show.
    UIManager::Instance().PopQuestion("Salvage", "Take the wreck in tow? It slows the fleet for two jumps.",
                                      "ui/strangelet.png", std::vector<std::string>{"Leave it", "Take it"},
                                      std::vector<UIManager::Action>{nullptr, nullptr}, "Never ask again", false,
                                      nullptr);
    // The wait is for the second button, so the question's last answer has been built before the
    // picture is taken.
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn1", 60));
    Frames(20);
    platform::PixelImage question = Capture("question");
    testing_support::CheckTextsReadable(question, "UIQuestion");
    ExpectOnScreen(ui.Find("UIQuestion/Panel"), "question box");
    EXPECT_TRUE(ui.IsVisible("UIQuestion/Panel/Node/IconBG/Icon"));
    EXPECT_TRUE(ui.IsVisible("UIQuestion/Panel/Node/Toggle"));
    // Both answers carry a null action, so the click has nothing of its own to run; the box is
    // simply expected to close.
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn0"));
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion", 60));

    ASSERT_TRUE(UIPanelOption::Get()->Show());
    ASSERT_TRUE(ui.WaitVisible("PanelOption/Body", 60));
    Frames(20);
    platform::PixelImage options = Capture("options");
    testing_support::CheckTextsReadable(options, "PanelOption");
    ExpectOnScreen(ui.Find("PanelOption/Body"), "options panel");
    // The resolution list offers sizes a window can take, also where the display reports none.
    platform::Dropdown* sizes = UIPanelOption::Get()->ScreenResolutionDropDown;
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(sizes->options().empty());
    for (const auto& option : sizes->options()) {
        int w = 0, h = 0;
        // The result is 2 only if both numbers were read: "1920x1080" gives 1920 and 1080, while
        // "1920" alone gives 1. Both variables start at 0 for each entry, so one that cannot be
        // read also fails the size check.
        EXPECT_EQ(std::sscanf(option.text.c_str(), "%dx%d", &w, &h), 2) << option.text;
        EXPECT_TRUE(w > 0 && h > 0) << option.text;
    }
    // Searching backwards from position 0 finds the text only at the very start. "0x0" is caught,
    // while "800x600", which has "0x" in its middle, is accepted.
    EXPECT_EQ(sizes->captionText()->text().rfind("0x", 0), std::string::npos) << sizes->captionText()->text();
    UIPanelOption::Get()->Hide();
    ASSERT_TRUE(ui.WaitHidden("PanelOption", 60));

    // Two mods, one of them from the workshop, for the list to show.
    for (auto [name, workshop] : {std::pair{"Bigger Fleets", false}, std::pair{"Night Sky", true}}) {
        // The folder is only a made-up path. Name, description and loaded mark are filled in by
        // hand, and the mods are in the manager's list before the panel opens.
        auto mod = std::make_shared<Mod>(name, std::string("/nowhere/") + name, workshop);
        mod->Name = name;
        mod->Desc = std::string("What ") + name + " changes.";
        mod->IsLoaded = true;
        ModManager::Instance().AllLoadedMods.push_back(mod);
    }
    ASSERT_TRUE(UIPanelMods::Get()->Show());
    ASSERT_TRUE(ui.WaitVisible("PanelMods/Body", 60));
    Frames(20);
    platform::PixelImage mods = Capture("mods");
    testing_support::CheckTextsReadable(mods, "PanelMods");
    testing_support::ExpectNoWhiteBoxes(GetParam().width, GetParam().height, "/PanelMods/");
    ExpectOnScreen(ui.Find("PanelMods/Body"), "mods panel");
    UIPanelMods::Get()->Hide();
    // The mods panel must be gone before the run starts, so that the Escape pressed later meets
    // the star map and not an open panel.
    ASSERT_TRUE(ui.WaitHidden("PanelMods", 60));

    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
    Frames(30);
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStrategy/BtnQuit", 120));
    Frames(20);
    platform::PixelImage starMapPause = Capture("pause_starmap");
    testing_support::CheckTextsReadable(starMapPause, "PanelESC");
    for (const char* b : {"BtnBack", "BtnOption", "BtnItems", "BtnMainMenu", "BtnQuit"})
        ExpectOnScreen(ui.Find(std::string("PanelESC/MenuInStrategy/") + b), b);
    // The pause has to be closed before the battle starts; otherwise the next Escape would not
    // open a fresh menu.
    ClosePause();

    StarNode* node = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        // Foreach visits all the nodes, so the test on node keeps the first match and ignores
        // later ones. Only an exposed node with a battle leads on to the battle's pause menu.
        if (!node && n->Status == EStarNodeStatus::Exposed && n->IsHaveBattle()) node = n;
    });
    ASSERT_NE(node, nullptr);
    // The selection is written to the save data by hand before the stage starts, as no node is
    // clicked on the map here.
    SaveData::Data->StarNodeSelected = node->Index;
    StrategyManager::Instance().StartStarNodeStage(node, nullptr);
    ASSERT_TRUE(ui.WaitUntil(
        [] {
            Player* human = PlayerManager::Instance().GetMainPlayer();
            auto state = human ? human->GetState() : nullptr;
            // Early in the battle there may be no player or no state yet, so each is tested before
            // it is used. The test then waits until the state allows the pause menu and nothing
            // blocks it; pressed sooner, Escape might not open it.
            return TurnManager::Instance().CurrentRound && state && MyBool::IsTrue(state->CanOpenESC) &&
                   UIPanelESC::Blocks == 0;
        },
        "the player's turn", 3000));
    Frames(20);
    // The pause button sits in the battle's top right corner, drawn from its picture.
    Capture("battle_hud");
    ExpectOnScreen(ui.Find("PanelBattleInfo/BtnESC"), "pause button");
    EXPECT_TRUE(ui.IsVisible("PanelBattleInfo/BtnESC"));
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStage/BtnRestart", 120));
    Frames(20);
    platform::PixelImage battlePause = Capture("pause_battle");
    testing_support::CheckTextsReadable(battlePause, "PanelESC");
    // The battle's menu has a restart button, which the star map's list above does not include.
    for (const char* b : {"BtnBack", "BtnRestart", "BtnOption", "BtnItems", "BtnMainMenu", "BtnQuit"})
        ExpectOnScreen(ui.Find(std::string("PanelESC/MenuInStage/") + b), b);

    // This comes last so that it covers the log of all the panels opened above. The message is
    // evaluated only on failure, when the list has a first entry.
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

// All cards from the main menu: the first profession's cards, locked while the profile has not met
// them, beside a filter bar whose columns lie on the screen.
TEST_P(MenusLooks, AllCardsShowsTheFirstProfessionsCardsLockedBesideFiltersOnTheScreen) {
    // What the menu's All cards button opens.
    UIManager::Instance().ShowAllCards();
    const std::vector<Card*> cards = testing_support::CardsInCardPanel(ui);
    Capture("all_cards");
    ASSERT_FALSE(cards.empty()) << "All cards shows no card";
    EXPECT_FALSE(ui.IsVisible("PanelShowCards/NoValidCardsMask"));
    UIPanelShowCards* panel = UIPanelShowCards::Get();
    // The expected title is looked up by its key, so the check does not depend on the wording of
    // the language in use.
    EXPECT_EQ(panel->Title->text(), TranslatedString::Get("Menu|All_Cards")->ToString());
    auto* ranks = ConfigManager::Instance().GetConfig<ConfigCardRank>();
    for (Card* card : cards) {
        auto rank = ranks->GetItem(card->ThisOneCard->RankID());
        // A card is open if its rank is always seen or the profile has met it. A rank that is not
        // found counts as not always seen, so then only the profile decides: an unmet card of such
        // a rank must be locked.
        const bool unmet = !(rank && MyBool::ToBool(rank->IsAlwaysSeen)) &&
                           !UserData::Data->IsPlayerSeenCard(card->ThisOneCard->ID);
        EXPECT_EQ(card->IsLocked, unmet) << card->ThisOneCard->ID;
        if (unmet) {
            // A locked card must not give its name away; it shows the common text for unnamed
            // cards instead.
            EXPECT_EQ(card->Name->text(), TranslatedString::Get("Menu|Noname_Card")->ToString());
        }
    }
    testing_support::ExpectCardFacesRead(cards);
    int toggles = 0;
    for (UIItemCardFilter* item : panel->CardFilter->ProfessionFilters) {
        // Entries that are plain text have no toggle to choose and are not counted, so the count
        // below proves that at least one real profession toggle was checked.
        if (item->IsText) continue;
        ExpectOnScreen(item->gameObject(), "the profession toggle " + item->ToggleText->text());
        ++toggles;
    }
    EXPECT_GT(toggles, 0) << "no profession to choose";
    // Here text entries are checked too; the label for the message is taken from TextText or
    // ToggleText, depending on which kind the entry is.
    for (UIItemCardFilter* item : panel->CardFilter->RankFilters)
        ExpectOnScreen(item->gameObject(), "the rank filter " + (item->IsText ? item->TextText->text() : item->ToggleText->text()));
    ExpectOnScreen(panel->CardFilter->SearchInput->gameObject(), "the search field");
    ExpectOnScreen(panel->CardArea->gameObject(), "the cards' area");
}

INSTANTIATE_TEST_SUITE_P(MenusLooks, MenusLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         testing_support::WindowSizeName);

}  // namespace
