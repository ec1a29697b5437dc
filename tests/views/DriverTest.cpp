/*
 * Plays through two UI screens with the test driver, then checks what the driver reports when a
 * step is impossible. Session builds a menu and a role screen under one layer and links them with
 * click listeners. One test walks from the menu to the greeting; the other provokes failures
 * inside EXPECT_NONFATAL_FAILURE, which passes only if its statement fails with the given text.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/views/MasterCanvas.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Two screens built in code the way panels are: a main menu whose "new game" button leads to a
// role screen with a name field and a start button.
class Session : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Canvas* master = MasterCanvas::Create();
        UIView* layer = UIView::Create("UILayer", "MainLayer", master->transform(), true);

        mainMenu = UIView::Create("Panel", "PanelMainMenu", layer->transform());
        RectTransform* buttons = UIFactory::CreateObject("Buttons", mainMenu->transform());
        buttons->SetSizeDelta({300, 200});
        buttons->gameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(10);
        UIViewButton* newGame =
            UIViewButton::Create("General", "BtnNewGame", buttons->transform(), "New game");
        UIViewButton::Create("General", "BtnQuit", buttons->transform(), "Quit");

        createRole = UIView::Create("Panel", "PanelCreateRole", layer->transform());
        InputField* name = UIFactory::CreateInputField("NameInput", createRole->transform(), "Your name");
        // The field above and the greeting below leave the middle free for the start button, so
        // that they do not cover each other.
        name->rectTransform()->SetAnchoredPosition({0, 100});
        UIViewButton* start = UIViewButton::Create("General", "BtnStart", createRole->transform(), "Start");
        Label* greeting = UIFactory::CreateLabel("Greeting", createRole->transform(), "", 24, {400, 40});
        greeting->rectTransform()->SetAnchoredPosition({0, -100});

        newGame->onClick.AddListener([this] {
            mainMenu->Hide();
            createRole->Show();
        });
        // The pointers are captured by value because these locals are gone by the time a click
        // arrives.
        start->onClick.AddListener(
            [name, greeting] { greeting->SetText("Welcome, <b>" + name->text() + "</b>"); });
        for (UIView* v : {mainMenu, createRole}) {
            UIViewAnimation a;
            // A change of screen takes a quarter of a second, so tests must wait for it instead of
            // checking right after the click.
            a.duration = 0.25f;
            v->SetShowAnimation(a);
            v->SetHideAnimation(a);
        }
    }
    UIView* mainMenu = nullptr;
    UIView* createRole = nullptr;
    testing_support::UiDriver ui;
};

}  // namespace

TEST_F(Session, NewGameLeadsToTheRoleScreen) {
    mainMenu->Show();
    ASSERT_TRUE(ui.WaitVisible("PanelMainMenu"));
    EXPECT_EQ(ui.Text("PanelMainMenu/Buttons/BtnNewGame"), "New game");
    EXPECT_FALSE(ui.IsVisible("PanelCreateRole/BtnStart"));

    ui.Click("PanelMainMenu/Buttons/BtnNewGame");
    ASSERT_TRUE(ui.WaitHidden("PanelMainMenu"));
    ASSERT_TRUE(ui.WaitVisible("PanelCreateRole"));
    ui.Click("PanelCreateRole/NameInput");
    ui.Type("Nova");
    ui.ClickText("Start");
    // WaitText compares the text without its tags, while Text below returns it with them.
    ASSERT_TRUE(ui.WaitText("PanelCreateRole/Greeting", "Welcome, Nova"));
    EXPECT_EQ(ui.Text("PanelCreateRole/Greeting"), "Welcome, <b>Nova</b>");
    // Find accepts a bare name; PathOf gives the full path from the root canvas.
    EXPECT_EQ(ui.PathOf(ui.Find("BtnStart")), "MasterCanvas/MainLayer/PanelCreateRole/BtnStart");
}

TEST_F(Session, TheDriverSaysWhatItCouldNotDo) {
    mainMenu->Show(true);
    EXPECT_NONFATAL_FAILURE(ui.Click("PanelMainMenu/Buttons/BtnMissing"), "nothing at that path");
    // The button exists, but its screen has not been shown, so the message differs from that for a
    // missing path.
    EXPECT_NONFATAL_FAILURE(ui.Click("PanelCreateRole/BtnStart"), "is not visible");
    EXPECT_NONFATAL_FAILURE(ui.Type("x"), "no input field has the focus");
    EXPECT_NONFATAL_FAILURE(ui.WaitVisible("PanelCreateRole", 5),
                            "timed out after 5 frames waiting for \"PanelCreateRole\" to be visible");
    // A screen drawn over the menu takes the click: the driver names it instead of clicking through.
    createRole->Show(true);
    // The image gives the screen a surface that catches the pointer. Being half transparent does
    // not let clicks through.
    createRole->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    EXPECT_NONFATAL_FAILURE(ui.Click("PanelMainMenu/Buttons/BtnQuit"),
                            "hits MasterCanvas/MainLayer/PanelCreateRole");
}
