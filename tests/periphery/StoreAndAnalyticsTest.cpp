// The store and analytics glue as the start-up, the title screen and the quit path use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AnalyticsAgent.h"
#include "core/BtnHyperLink.h"
#include "core/OpenURLButton.h"
#include "core/PlatformManager.h"
#include "core/QorviManager.h"
#include "app/WorldManager.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/engine/Application.h"
#include "platform/store/StoreJournal.h"
#include "platform/store/TavoBillboard.h"
#include "platform/store/TavoLogin.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UIFactory.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

using platform::store::StoreJournal;

namespace {
class Periphery : public testing_support::WorldFixture {};

// A file that does not exist yields an empty vector, because the failed stream ends the loop at
// its first read. A newline at the end of the file adds no empty last entry.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

TEST_F(Periphery, StartUpStartsTheStoreServicesInOrderAndTheNoticeBoardInPortrait) {
    QorviManager::Instance().InitSDK();
    // The whole journal is compared, so an extra recorded call fails here just as a changed order
    // does.
    EXPECT_EQ(StoreJournal::Calls(), (std::vector<std::string>{"TavoLogin.SetUserListener",
                                                               "TavoAuxsSDK.Init", "TavoBillboard.Init"}));
    EXPECT_EQ(platform::store::TavoBillboard::Orientation(), platform::store::TavoContext::SCREEN_PORTRAIT);
    EXPECT_FALSE(platform::store::TavoLogin::IsInitialized());
}

TEST_F(Periphery, LoginSignsInTheLocalUserOnlyOnceTheLoginServiceRuns) {
    auto& store = QorviManager::Instance();
    store.InitSDK();
    int calls = 0;
    // A true adds 1 and a false adds 100, so a total of 1 can come only from a single callback
    // that reported true. IsLogin stays false all the same, so the callback's value says nothing
    // about being signed in.
    store.Login([&](bool ok) { calls += ok ? 1 : 100; });
    EXPECT_EQ(calls, 1) << "the callback does not wait for the outcome";
    EXPECT_FALSE(store.IsLogin()) << "no login before the policy starts the login service";

    store.InitLoginSDK();
    store.Login([&](bool ok) { calls += ok ? 1 : 100; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(store.IsLogin());

    // With a user reported, a further login does nothing and never calls back.
    int loginsBefore = StoreJournal::Count("TavoLogin.Login");
    // Adding 1000 makes a stray callback show in the total whatever value it passes.
    store.Login([&](bool) { calls += 1000; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(StoreJournal::Count("TavoLogin.Login"), loginsBefore);

    store.Logout();
    EXPECT_FALSE(store.IsLogin());
}

TEST_F(Periphery, AnalyticsWritesStartAndQuitWithTheChannelAndNothingBeforeItStarts) {
    // The path is taken before anything is written, so one name serves both the check for absence
    // and the reading at the end.
    const std::string file = platform::analytics::AnalyticsSDK::EventsFilePath();
    AnalyticsAgent::Instance().OnGameStart();
    EXPECT_FALSE(std::filesystem::exists(file)) << "events before the SDK starts are dropped";

    AnalyticsAgent::Instance().Start();
    EXPECT_EQ(AnalyticsAgent::Instance().m_channelID, "GooglePlay");
    EXPECT_EQ(AnalyticsAgent::Instance().m_appKey.size(), 24u);
    // This is the second OnGameStart, but the first after Start. The file must therefore hold one
    // GameStart line, followed by the line that QuitGame causes.
    AnalyticsAgent::Instance().OnGameStart();
    WorldManager::Instance().QuitGame();

    EXPECT_TRUE(platform::Application::IsQuitting());
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"GameStart\tGooglePlay", "GameQuit\tGooglePlay"}));
    // Searching backwards from index 0 can match at index 0 or not at all, so a result of 0 means
    // that the path begins with the save root.
    EXPECT_EQ(file.rfind(platform::Application::persistentDataPath(), 0), 0u) << "inside the save root";
}

TEST_F(Periphery, PlatformFacadeAnswersThatNoServiceIsPresent) {
    auto& p = PlatformManager::Instance();
    EXPECT_FALSE(p.IsPlatformOK() || p.IsSteamOK() || p.IsWegameOK() || p.IsWorkshopOK());
    EXPECT_EQ(p.GetUserName(), "android");
    EXPECT_EQ(p.FilterDirtyWords("a <b> word"), "a <b> word");
    p.AchieveAchievement("x");
    // The achievement asked for one line earlier must leave no trace.
    EXPECT_FALSE(p.IsAchievementAchieved("x"));
    EXPECT_FALSE(p.GetWorkshopItemsInstallInfo().has_value());
}

TEST_F(Periphery, LinkButtonsOnlyLogTheAddress) {
    platform::UIFactory::CreateCanvas("Root");
    platform::UIFactory::EnsureEventSystem();
    auto* button = platform::UIFactory::CreateButton(
        "Link", platform::UIFactory::CreateCanvas("Links")->transform(), "Site");
    auto* link = button->gameObject()->AddComponent<BtnHyperLink>();
    // The space, semicolon and slashes matter: the address must come back character for character
    // after the click.
    link->url = "https://example.org/news?x=1;rm -rf /";
    Frame();
    testing_support::UiDriver ui;
    ASSERT_TRUE(ui.Click(button->gameObject()));
    EXPECT_EQ(platform::Application::LastOpenedURL(), link->url);

    auto* open = button->gameObject()->AddComponent<OpenURLButton>();
    open->URL = "https://example.org/forum";
    // OnPress is called directly here, whereas the link above is reached by a click through the
    // driver.
    open->OnPress();
    EXPECT_EQ(platform::Application::LastOpenedURL(), "https://example.org/forum");
}
