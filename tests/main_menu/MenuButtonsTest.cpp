// What the main menu's other buttons open: the store's pages and chat group (recorded by the store
// layer, nothing opened), the age notices, the options screen, the chapter list and quitting; and
// the pause panel's block the menu holds while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/UIPanelESC.h"
#include "main_menu/MainMenuFixture.h"
#include "platform/engine/Application.h"
#include "platform/store/StoreJournal.h"
#include "platform/widgets/Button.h"
#include "tools/GMScreens.h"
#include "tools/UISavesLevelMenu.h"
#include "ui/LoginAgeMenu.h"

using platform::store::StoreJournal;

namespace {

using main_menu_test::MainMenuFixture;

// Clicks the main menu's buttons and checks what each one brings up. Every row of the table pairs
// a button's path with a predicate that tells whether its target is open, and a single test body
// asks that predicate before and after the click. The store buttons are judged by the journal of
// recorded calls, the others by the state of panels, objects or the application. The remaining
// tests cover the login screen's age notice, the block counter shared with the pause panel, and
// the content presets that take the place of the button area.
struct ButtonCase {
    const char* name;
    const char* path;
    std::function<bool()> opened;
};

class MenuButton : public MainMenuFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButton, OpensWhatItNames) {
    const ButtonCase& c = GetParam();
    ASSERT_TRUE(PassTitle());
    // Without this check a predicate that is true from the start would pass even if the button did
    // nothing.
    ASSERT_FALSE(c.opened()) << "not before the click";
    ASSERT_TRUE(ui.Click(c.path));
    ui.Frames(3);
    EXPECT_TRUE(c.opened());
}

// The store rows ask for a count of exactly 1, so a click that is passed on twice fails as well as
// one that is lost. The number in the recorded call tells the three page buttons apart, so swapped
// buttons are noticed.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, MenuButton,
    ::testing::Values(
        ButtonCase{"Reservation", "PanelMainMenu/Content/InfoPanel/Links/BtnYuYue",
                   [] { return StoreJournal::Count("TavoAuxsSDK.openPageDetail(1)") == 1; }},
        ButtonCase{"Forum", "PanelMainMenu/Content/InfoPanel/Links/BtnLunTan",
                   [] { return StoreJournal::Count("TavoAuxsSDK.openPageDetail(2)") == 1; }},
        ButtonCase{"Reviews", "PanelMainMenu/Content/InfoPanel/Links/BtnPingJia",
                   [] { return StoreJournal::Count("TavoAuxsSDK.openPageDetail(3)") == 1; }},
        ButtonCase{"ChatGroup", "PanelMainMenu/Content/InfoPanel/Links/BtnChatGroup",
                   [] { return StoreJournal::Count("TavoAuxsSDK.openChatGroup") == 1; }},
        ButtonCase{"AgeNotice", "PanelMainMenu/Content/InfoPanel/Links/BtnAgeAtMainMenu",
                   [] { return UIPanelMainMenu::Get()->AgeMenuAtMainMenu->gameObject()->activeSelf(); }},
        ButtonCase{"Options", "PanelMainMenu/Content/MainMenu/BtnContent/BtnOption",
                   [] {
                       // The panel may not be there before the click, and a null view then counts
                       // as not opened. Either state is accepted, so the test does not depend on
                       // how far the panel has come after three frames.
                       platform::UIView* view = UIManager::Instance().GetPanel("PanelOption");
                       return view && (view->IsShowing() || view->IsVisible());
                   }},
        ButtonCase{"Chapters", "PanelMainMenu/Content/MainMenu/BtnContent/BtnScenario",
                   [] {
                       platform::UIView* view = UIManager::Instance().GetPanel("PanelChapters");
                       return view && (view->IsShowing() || view->IsVisible());
                   }},
        ButtonCase{"Quit", "PanelMainMenu/Content/MainMenu/BtnContent/BtnQuit",
                   [] { return platform::Application::IsQuitting(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Works on AgeMenu, a different object from the AgeMenuAtMainMenu used in the table above, and
// runs without logging in, since its button belongs to the login screen.
TEST_F(MainMenuFixture, TheAgeNoticeOnTheLoginScreenClosesWithItsButton) {
    OpenTitle();
    ASSERT_TRUE(ui.Click("PanelMainMenu/LoginMenu/BtnAge"));
    ASSERT_TRUE(Menu()->AgeMenu->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click("PanelMainMenu/AgeMenu/BtnOK"));
    EXPECT_FALSE(Menu()->AgeMenu->gameObject()->activeSelf());
}

TEST_F(MainMenuFixture, HoldsThePausePanelsBlockWhileItIsUp) {
    // Blocks is static and outlives a single menu, so the test first makes sure no earlier holder
    // has left it raised; the exact values below depend on starting from 0.
    ASSERT_EQ(UIPanelESC::Blocks, 0);
    ASSERT_TRUE(PassTitle());
    EXPECT_EQ(UIPanelESC::Blocks, 1) << "escape opens nothing over the menu";
    // Hide only starts the process, so the counter is read after the panel is really gone.
    ASSERT_TRUE(Menu()->Hide());
    ASSERT_TRUE(ui.WaitHidden("PanelMainMenu"));
    EXPECT_EQ(UIPanelESC::Blocks, 0) << "lowered once the menu has hidden";
    ASSERT_TRUE(Menu()->Show());
    ui.Frames(10);
    // Back to 1 and not 2: showing the menu again takes one block, matching the one given back on
    // hiding.
    EXPECT_EQ(UIPanelESC::Blocks, 1);
}

}  // namespace

namespace {

using main_menu_test::MainMenuFixture;

TEST_F(MainMenuFixture, ContentPresetsTakeTheButtonAreaUntilClosed) {
    // Built under the menu before the title is passed, so that it is already in place when the
    // buttons come up; it must stay inactive until its own button is clicked.
    UISavesLevelMenu* presets = GMScreens::BuildSavesLevelMenu(Menu()->transform());
    ASSERT_TRUE(PassTitle());
    ASSERT_FALSE(presets->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click(Button("BtnSavesLevel")));
    EXPECT_TRUE(presets->gameObject()->activeSelf());
    // The two areas replace each other: opening the presets hides the buttons, and closing must
    // bring them back, or the player would be left with an empty menu.
    EXPECT_FALSE(Menu()->MainMenu->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click(presets->BtnClose.Get()->gameObject()));
    EXPECT_FALSE(presets->gameObject()->activeSelf());
    EXPECT_TRUE(Menu()->MainMenu->gameObject()->activeSelf());
}

}  // namespace
