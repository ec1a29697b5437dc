// The title screen's login: the policy panel's paths, the consent toggle and the login wait, played
// through the interface as a player would.
#include <gtest/gtest.h>

#include "core/QorviManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/store/StoreJournal.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"
#include "save/UserData.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/AntiAddictionPanel.h"
#include "ui/ForceQuitPanel.h"
#include "ui/LoginMenu.h"
#include "ui/LoginPolicyPanel.h"

using platform::store::StoreJournal;

namespace {
// Opens the login screen on a canvas, clicks it through the UI driver and steps frames by hand.
// What happened is read from the profile, the store journal and the loginDone counter. The profile
// is a static pointer, so every test gets its own and TearDown releases it.
class Login : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Ten frames make one second; all frame counts in these tests rest on this step.
        SetDelta(0.1f);
        UserData::Data = std::make_unique<UserDataStruct>();
        canvas = platform::UIFactory::CreateCanvas("Root");
        platform::UIFactory::EnsureEventSystem();
        QorviManager::Instance().InitSDK();
    }
    void TearDown() override {
        UserData::Data.reset();
        WorldFixture::TearDown();
    }
    LoginMenu* OpenLoginScreen() {
        auto* rect = platform::UIFactory::CreateObject("LoginMenu", canvas->transform());
        rect->SetSizeDelta({1920, 1080});
        auto* menu = rect->gameObject()->AddComponent<LoginMenu>();
        // Set before the first frame is stepped, because a user who is already logged in completes
        // the login as the screen starts, and a callback set later would miss it. Hiding the menu
        // is left to this callback.
        menu->OnLoginDone = [this, menu] {
            ++loginDone;
            menu->Hide();
        };
        Frame();
        return menu;
    }
    platform::Canvas* canvas = nullptr;
    testing_support::UiDriver ui;
    int loginDone = 0;
};
}  // namespace

TEST_F(Login, FirstStartShowsThePolicyAndCancelQuits) {
    OpenLoginScreen();
    ASSERT_TRUE(ui.IsVisible("LoginMenu/LoginPolicyPanel"));
    ASSERT_TRUE(ui.Click("LoginMenu/LoginPolicyPanel/BtnCancel"));
    EXPECT_TRUE(platform::Application::IsQuitting());
    EXPECT_FALSE(UserData::Data->IsPolicyAgree);
    // Without consent the login service must not have been started at all.
    EXPECT_EQ(StoreJournal::Count("TavoLogin.Init"), 0);
}

TEST_F(Login, OkRecordsTheConsentStartsTheLoginServiceOnceAndTheToggleGatesTheLogin) {
    LoginMenu* menu = OpenLoginScreen();
    ASSERT_TRUE(ui.Click("LoginMenu/LoginPolicyPanel/BtnOK"));
    EXPECT_TRUE(UserData::Data->IsPolicyAgree);
    EXPECT_TRUE(UserData::IsFileExist()) << "the acceptance is saved";
    EXPECT_FALSE(ui.IsVisible("LoginMenu/LoginPolicyPanel"));
    // The acceptance itself starts the service; no login has been clicked yet.
    EXPECT_EQ(StoreJournal::Count("TavoLogin.Init"), 1);

    // Toggle off: only the tip, for 2.5 s, and no store call at all.
    const auto callsBefore = StoreJournal::Calls().size();
    ASSERT_TRUE(ui.Click("LoginMenu/BtnLogin"));
    EXPECT_TRUE(ui.IsVisible("LoginMenu/NeedAgreeToggleTips")) << "visible in the same frame";
    // The limit of 100 frames, ten seconds, ends the loop if the tip never goes away, and the
    // duration check then fails. With a tolerance of 0.25 s, 23 to 27 frames are accepted.
    int frames = 0;
    while (ui.IsVisible("LoginMenu/NeedAgreeToggleTips") && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * 0.1, 2.5, 0.25) << "the tip stays 2.5 s";
    EXPECT_EQ(StoreJournal::Calls().size(), callsBefore);

    // Toggle on: stored in the profile; the login then completes on a frame step, once.
    ASSERT_TRUE(ui.Click("LoginMenu/PolicyToggle"));
    EXPECT_TRUE(UserData::Data->IsBottomPolicyAgree);
    ASSERT_TRUE(ui.Click("LoginMenu/BtnLogin"));
    Frames(2);
    // A count rather than a flag, so that a callback fired twice would show.
    EXPECT_EQ(loginDone, 1);
    EXPECT_FALSE(menu->IsTryCheckLogin());
    // Follows from the Hide call in the OnLoginDone callback.
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

TEST_F(Login, LaterStartSkipsThePolicyAndAnUnchangedToggleSavesNothing) {
    // The profile has to be filled before the screen opens, since the choice between policy panel
    // and login is made there.
    UserData::Data->IsPolicyAgree = true;
    UserData::Data->IsBottomPolicyAgree = false;
    LoginMenu* menu = OpenLoginScreen();
    EXPECT_FALSE(ui.IsVisible("LoginMenu/LoginPolicyPanel"));
    EXPECT_EQ(StoreJournal::Count("TavoLogin.Init"), 1) << "the login service starts with the screen";
    // Passes the value the profile already holds. Any save would create the file that the next
    // line looks for.
    menu->OnPolicyToggle(false);
    EXPECT_FALSE(UserData::IsFileExist());

    // A user already reported when the screen starts skips the login step.
    QorviManager::Instance().Login(nullptr);
    // No button is clicked on this second screen; the frame stepped while opening it must be
    // enough to finish.
    OpenLoginScreen();
    EXPECT_EQ(loginDone, 1);
}

TEST_F(Login, PlayTimePanelsCloseOnTheirTimers) {
    auto* rect = platform::UIFactory::CreateObject("AntiAddiction", canvas->transform());
    auto* notice = rect->gameObject()->AddComponent<AntiAddictionPanel>();
    notice->ShowMessage("Title", "<b>rest</b>", 3, false);
    EXPECT_EQ(notice->Message->text(), "<b>rest</b>");
    // 29 frames are 2.9 s, just short of the 3 s asked for; three more make 3.2 s. The margin on
    // both sides keeps rounding in the summed steps from deciding the result.
    Frames(29);
    EXPECT_TRUE(rect->gameObject()->activeSelf());
    Frames(3);
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    EXPECT_FALSE(platform::Application::IsQuitting());

    // Shows the panel again after its timer closed it. The 50 frames last 5 s, longer than the
    // earlier 3 s, so a timer left over from the first message would be noticed too.
    notice->ShowMessage("T", "M", -999, false);
    Frames(50);
    EXPECT_TRUE(rect->gameObject()->activeSelf()) << "no automatic close";
    // The flag makes the difference: the timed close above left the application running, while
    // closing with it set quits.
    notice->IsForceQuit = true;
    notice->Close();
    EXPECT_TRUE(platform::Application::IsQuitting());
}

TEST_F(Login, ForcedQuitNoticeQuitsAfterTenSeconds) {
    auto* quit = platform::UIFactory::CreateObject("ForceQuit", canvas->transform())
                     ->gameObject()
                     ->AddComponent<ForceQuitPanel>();
    quit->Show();
    // 9.8 s, then 10.2 s after four more frames, which brackets the ten seconds.
    Frames(98);
    EXPECT_FALSE(platform::Application::IsQuitting());
    Frames(4);
    EXPECT_TRUE(platform::Application::IsQuitting());
}
