#pragma once
// The main menu on the interface of the main scene, with a profile that agreed to the privacy
// policy and has seen its first start (a test changes that before it shows the menu), the menu's
// texts, and the steps a player takes through the login.
#include <string>

#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "save/UserData.h"
#include "support/TitleScreen.h"
#include "support/UiFixture.h"
#include "ui/LoginMenu.h"

namespace main_menu_test {

class MainMenuFixture : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UserData::Data = std::make_unique<UserDataStruct>();
        UserData::Data->IsPolicyAgree = true;
        UserData::Data->IsBottomPolicyAgree = true;
        UserData::Data->IsFirstStartGame = true;
        UserData::Data->IsGuidePlayed = true;
        AddTexts("Menu", {{"Sure", "OK"}, {"Cancel", "Cancel"}, {"New_Game", "New run"},
                          {"Continue_Game", "Continue"}, {"Guide_Is_Not_Played", "Not trained yet"},
                          {"Skip_Guide", "Skip training"}, {"Play_Guide", "Play training"},
                          {"Guide_Chapter", "Basic training"}, {"Need_Previous_Chapter", "Finish the one before"},
                          {"Are_You_Sure_To_Start_Guide", "Start the training?"},
                          {"Run_Not_Loaded", "The run could not be loaded."},
                          {"Save_Damaged", "The save is damaged."}, {"Chapters", "Chapters"}, {"Back", "Back"},
                          {"Guide_Question", "Play the guide first?"}});
        AddTexts("ScrollingText", {{"Impotent_Info", "First line"}, {"Tip", "Another line"}});
    }
    void TearDown() override {
        UserData::Data.reset();
        UiFixture::TearDown();
    }

    static UIPanelMainMenu* Menu() { return UIPanelMainMenu::Get(); }
    // Shows the menu as the main scene does; its first frame brings the login screen.
    void OpenTitle() {
        UI().ShowMainMenu();
        Frames(2);
    }
    // Ticks the consent toggle when it is off, then clicks the login button.
    bool ClickLogin(bool tick = true) {
        if (tick) {
            auto* toggle = ui.Find(testing_support::kPolicyToggle)->GetComponent<platform::Toggle>();
            if (toggle && !toggle->isOn() && !ui.Click(testing_support::kPolicyToggle)) return false;
        }
        return ui.Click(testing_support::kBtnLogin);
    }
    // Through the login and the whole title sequence.
    bool PassTitle() {
        OpenTitle();
        return ClickLogin() && RunUntil([] { return Menu()->IsAllAnimPlayed; }, 400) &&
               RunUntil([] { return UIManager::Instance().CanControlUICount == 0; }, 20);
    }
    // Role creation opens and a role of the fixture's profession is confirmed there at once.
    bool ConfirmRole() {
        if (!ui.WaitVisible("PanelCreateRole")) return false;
        UIPanelCreateRole::StartJourneyImmediately({"test_profession"}, "", "", "", {}, nullptr);
        return true;
    }
    static std::string Button(const char* name) { return testing_support::MainMenuButton(name); }
    static double Now() { return platform::Time::timeAsDouble(); }
};

}  // namespace main_menu_test
