// The title sequence after the login: the white hole, the node groups, the button groups with the
// input locked, the last lines on their beats; the first-start guide question once per profile; and
// the login button's three answers (toggle off, a store login, a user the store already has).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/QorviManager.h"
#include "frontend/UIMainMenuButton.h"
#include "main_menu/MainMenuFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/store/StoreJournal.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

using platform::store::StoreJournal;

namespace {

using main_menu_test::MainMenuFixture;

// Only the group counts vary; the expected times are computed from them in the test, so a zero on
// either side checks that an empty part adds no waits of its own.
struct TimingCase {
    const char* name;
    int nodeGroups;
    int buttonGroups;
};

class TitleTiming : public MainMenuFixture, public ::testing::WithParamInterface<TimingCase> {
protected:
    // Groups of the case in place of the built ones: two stars per node group, two buttons per
    // button group.
    void UseGroups(int nodeGroups, int buttonGroups) {
        UIPanelMainMenu* menu = Menu();
        // Replaces the built groups with empty ones, so the number of beats depends on the case
        // and not on the panel's layout.
        menu->MainMenuNodeList.assign(nodeGroups, {});
        for (auto& group : menu->MainMenuNodeList)
            for (int i = 0; i < 2; ++i) group.List.push_back(platform::GameObject::Create("Star", menu->transform()));
        menu->MainMenuButtonList.assign(buttonGroups, {});
        for (auto& group : menu->MainMenuButtonList)
            for (int i = 0; i < 2; ++i) {
                auto* button = platform::UIViewButton::Create("General", "Btn", menu->BtnContent->transform(), "B");
                group.List.push_back(button->gameObject()->AddComponent<UIMainMenuButton>());
            }
        // Runs after the new groups are in place so that they are hidden as well. The test takes
        // the first frame on which a member is active as its group's start, so they must begin
        // inactive.
        menu->HideMainBG();
    }
};

TEST_P(TitleTiming, GroupsStartOnTheirBeatsAndTheInputStaysLockedTillTheLastLines) {
    const TimingCase& c = GetParam();
    OpenTitle();
    UIPanelMainMenu* menu = Menu();
    // Has to happen between opening the title and logging in, as the login starts the sequence
    // that walks these lists.
    UseGroups(c.nodeGroups, c.buttonGroups);
    std::optional<double> loginAt;
    // Takes the place of the menu's own callback to note the moment of login, then calls OnLoginOK
    // itself; without that call the sequence would not start.
    menu->loginMenu->OnLoginDone = [&] {
        loginAt = Now();
        menu->OnLoginOK();
    };
    ASSERT_TRUE(ClickLogin());
    ASSERT_TRUE(RunUntil([&] { return loginAt.has_value(); }, 5));

    // An empty optional means the group has not been seen yet. Only the first sighting is stored,
    // so later frames do not move the time.
    std::vector<std::optional<double>> nodesAt(c.nodeGroups), buttonsAt(c.buttonGroups);
    std::optional<double> linesAt;
    // At 0.05 s a frame this allows 10 s, while the longest case, three node groups and five
    // button groups, is due at 3.25 s. A sequence that hangs therefore ends the loop and fails
    // below.
    for (int frame = 0; frame < 200 && !linesAt; ++frame) {
        Frame();
        const double t = Now() - *loginAt;
        for (int g = 0; g < c.nodeGroups; ++g)
            if (!nodesAt[g] && menu->MainMenuNodeList[g].List.front()->activeSelf()) nodesAt[g] = t;
        for (int k = 0; k < c.buttonGroups; ++k)
            if (!buttonsAt[k] && menu->MainMenuButtonList[k].List.front()->gameObject()->activeSelf()) {
                buttonsAt[k] = t;
                // The lock is a counter: above 0 the input is locked, at 0 it is free.
                EXPECT_FALSE(UI().IsCanControlUI()) << "group " << k + 1 << " fades in with the input locked";
                EXPECT_GT(UI().CanControlUICount, 0);
            }
        if (menu->IsAllAnimPlayed) linesAt = t;
    }
    // The background swaps at 1.25 s; each wait is 0.2 s.
    const double swap = 1.25, wait = 0.2, frame = 0.05 + 1e-3;
    // Node group g, counted from 0, is due at 1.25 + 0.2 * (g + 1): 1.45 s, 1.65 s and 1.85 s for
    // three groups. The tolerance is one frame, because a start is only noticed once the frame is
    // over.
    for (int g = 0; g < c.nodeGroups; ++g) {
        ASSERT_TRUE(nodesAt[g]) << "node group " << g + 1;
        EXPECT_NEAR(*nodesAt[g], swap + wait * (g + 1), frame) << "node group " << g + 1;
    }
    // One extra wait separates the nodes from the buttons. With three node groups this is 1.25 +
    // 0.6 + 0.2 = 2.05 s, so five button groups are due from 2.25 s to 3.05 s.
    const double buttons = swap + wait * c.nodeGroups + wait;
    for (int k = 0; k < c.buttonGroups; ++k) {
        ASSERT_TRUE(buttonsAt[k]) << "button group " << k + 1;
        EXPECT_NEAR(*buttonsAt[k], buttons + wait * (k + 1), frame) << "button group " << k + 1;
    }
    ASSERT_TRUE(linesAt);
    // One more wait follows the last button group: 3.25 s in the largest case, and 1.65 s with no
    // groups at all.
    EXPECT_NEAR(*linesAt, buttons + wait * c.buttonGroups + wait, frame) << "the last lines";
    // Exactly 0 shows that each lock taken during the sequence was given back.
    EXPECT_EQ(UI().CanControlUICount, 0) << "the input is free once the last lines start";
    EXPECT_EQ(menu->PanelCanvasGroup->alpha(), 1.0f);
    // Half a second more, for the logo's fade to finish.
    Frames(10);
    EXPECT_EQ(menu->Logo->alpha(), 1.0f);
    EXPECT_FALSE(menu->PrevGalaxy->activeSelf());
    EXPECT_TRUE(menu->AfterGalaxy->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(MainMenu, TitleTiming,
                         ::testing::Values(TimingCase{"NoGroups", 0, 0}, TimingCase{"OneOfEach", 1, 1},
                                           TimingCase{"ThreeNodesFiveButtons", 3, 5},
                                           TimingCase{"NodesOnly", 2, 0}, TimingCase{"ButtonsOnly", 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuFixture, BeforeTheLoginTheMenuIsHiddenBehindTheLoginScreen) {
    OpenTitle();
    EXPECT_TRUE(ui.IsVisible(testing_support::kBtnLogin));
    // The panel is hidden by its alpha, so the login screen can show while the menu already exists
    // underneath.
    EXPECT_EQ(Menu()->PanelCanvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(ui.IsVisible(Button("BtnNewGame")));
    EXPECT_TRUE(Menu()->PrevGalaxy->activeSelf()) << "the galaxy before the white hole";
    EXPECT_FALSE(Menu()->AnimGalaxy->activeSelf());
}

// The flag reads the other way round from its name: false means the first start is still to come
// and the question is asked, true means it is over.
struct GuideQuestionCase {
    const char* name;
    bool isFirstStartGame;
    bool asks;
};

class FirstStart : public MainMenuFixture, public ::testing::WithParamInterface<GuideQuestionCase> {};

TEST_P(FirstStart, AsksForTheGuideOnceAndLeavesTheFlagToTheNextProfileSave) {
    const GuideQuestionCase& c = GetParam();
    UserData::Data->IsFirstStartGame = c.isFirstStartGame;
    // Cleared in both rows, so the only difference between them is IsFirstStartGame.
    UserData::Data->IsGuidePlayed = false;
    ASSERT_TRUE(PassTitle());
    ui.Frames(2);
    EXPECT_EQ(ui.FindByText(testing_support::GuideQuestion()) != nullptr, c.asks);
    // Holds for both rows: asking sets the flag in memory, and in the later start it was set
    // already. The next check shows that this alone writes no file.
    EXPECT_TRUE(UserData::Data->IsFirstStartGame);
    EXPECT_FALSE(UserData::IsFileExist()) << "asking saves nothing";
    if (c.asks) {
        ASSERT_TRUE(ui.ClickText("Cancel"));
        ui.Frames(2);
        EXPECT_EQ(ui.FindByText(testing_support::GuideQuestion()), nullptr);
        EXPECT_FALSE(UserData::Data->IsGuidePlayed) << "cancel starts nothing and marks nothing";
        EXPECT_FALSE(ui.IsVisible("PanelTransition"));
    }
    // Back on the menu later: the title does not run again, nor does the question.
    ASSERT_TRUE(Menu()->Hide());
    ui.Frames(10);
    ASSERT_TRUE(Menu()->Show());
    // Leaves plenty of frames for a repeated question to appear before its absence is checked.
    ui.Frames(60);
    EXPECT_EQ(ui.FindByText(testing_support::GuideQuestion()), nullptr);
    // The next profile save carries the flag.
    ASSERT_TRUE(UserData::Save());
    UserData::LoadOrCreate(UserData::CurrentUserName);
    ASSERT_TRUE(UserData::Data);
    EXPECT_TRUE(UserData::Data->IsFirstStartGame);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, FirstStart,
                         ::testing::Values(GuideQuestionCase{"FirstStart", false, true},
                                           GuideQuestionCase{"LaterStart", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuFixture, TheGuideQuestionsSureStartsTheGuide) {
    UserData::Data->IsFirstStartGame = false;
    ASSERT_TRUE(PassTitle());
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText(testing_support::GuideQuestion()) != nullptr; }, "the question"));
    ASSERT_TRUE(ui.ClickText("OK"));
    EXPECT_TRUE(ui.WaitVisible("PanelTransition"));
    EXPECT_TRUE(ui.WaitUntil([this] { return ui.FindByText("Basic training") != nullptr; }, "the guide's title"));
}

TEST_F(MainMenuFixture, LoginWithTheToggleOffOnlyShowsTheHint) {
    UserData::Data->IsBottomPolicyAgree = false;
    OpenTitle();
    // The count is taken as a base and compared afterwards, so logins recorded earlier do not
    // matter.
    const int logins = StoreJournal::Count("TavoLogin.Login");
    ASSERT_TRUE(ClickLogin(false));
    EXPECT_TRUE(ui.IsVisible("PanelMainMenu/LoginMenu/NeedAgreeToggleTips"));
    // Gives a login that starts late the time to show up in the journal.
    ui.Frames(60);
    EXPECT_EQ(StoreJournal::Count("TavoLogin.Login"), logins) << "no login starts";
    EXPECT_FALSE(Menu()->AnimGalaxy->activeSelf()) << "no white hole";
    EXPECT_TRUE(ui.IsVisible(testing_support::kBtnLogin)) << "still on the login screen";
    EXPECT_EQ(Menu()->PanelCanvasGroup->alpha(), 0.0f);
}

TEST_F(MainMenuFixture, ALoginStartsTheWhiteHoleOnTheNextFrameStep) {
    OpenTitle();
    ASSERT_TRUE(ClickLogin());
    EXPECT_EQ(StoreJournal::Count("TavoLogin.Login"), 1);
    // The white hole follows a few frames after the click here, so it is waited for; with a user
    // already known to the store it is checked straight after the click.
    ASSERT_TRUE(RunUntil([] { return Menu()->AnimGalaxy->activeSelf(); }, 3));
    EXPECT_FALSE(ui.IsVisible(testing_support::kBtnLogin)) << "the login screen is gone";
}

TEST_F(MainMenuFixture, ALoginButtonClickWithAUserTheStoreAlreadyHasGoesOn) {
    OpenTitle();
    // The store reports a user only after the login screen has started.
    QorviManager::Instance().Login(nullptr);
    // Confirms the starting point: the store has a user, yet the login screen is still up because
    // it opened first.
    ASSERT_TRUE(QorviManager::Instance().IsLogin());
    ASSERT_TRUE(ui.IsVisible(testing_support::kBtnLogin));
    // Taken after the direct login above, so that one is not mistaken for a login started by the
    // button.
    const int logins = StoreJournal::Count("TavoLogin.Login");
    ASSERT_TRUE(ClickLogin());
    EXPECT_EQ(StoreJournal::Count("TavoLogin.Login"), logins) << "no second login";
    EXPECT_FALSE(ui.IsVisible(testing_support::kBtnLogin)) << "the login-OK step ran at the click";
    EXPECT_TRUE(Menu()->AnimGalaxy->activeSelf());
    EXPECT_TRUE(RunUntil([] { return Menu()->IsAllAnimPlayed; }, 200));
}

TEST_F(MainMenuFixture, AUserReportedBeforeTheLoginScreenSkipsIt) {
    // The login is made before the title opens, so the SDK is set up by hand first. The order is
    // the point of the test: with a user known in advance, the screen is passed without
    // ClickLogin.
    QorviManager::Instance().InitLoginSDK();
    QorviManager::Instance().Login(nullptr);
    OpenTitle();
    EXPECT_TRUE(RunUntil([] { return Menu()->IsAllAnimPlayed; }, 200)) << "the title sequence starts without a click";
}

}  // namespace
