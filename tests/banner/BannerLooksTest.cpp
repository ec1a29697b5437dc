// The banner of a started run in the shipped game, drawn offscreen at two window sizes: with the
// commander, both chrono weapons, the market hint and the overlord box it lies inside the screen,
// every text fits its box and stands out from what is behind it, every picture it names is found,
// and the health box's hover box stays on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/OffscreenWindow.h"
#include "support/ShippedGameWindow.h"
#include "support/PanelTextChecks.h"
#include "support/RunOnStarMap.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "support/RunOverlord.h"

namespace {

using testing_support::WindowSize;

// Starts the shipped game itself in an offscreen window, then judges its banner by captured frames
// and by the screen rects of the live objects. SetUp carries the game as far as the main menu at
// the parameter's size; a test then starts a run, overwrites the run's data and dispatches the
// strategy events, which make the banner take the new data up. The helpers share the window, the
// driver and the log lines about pictures, which a handler gathers from SetUp until TearDown.
// Derived fixtures reuse this start and change only the language.
class BannerLooks : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        const WindowSize size = GetParam();
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(size.width, size.height, &error);
        // Without an offscreen window the test is skipped, not failed. The skip leaves SetUp here,
        // yet googletest still runs TearDown, then with m_log at 0 and m_window empty.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        // Added before the first scene loads, so picture complaints from the start-up count too.
        // The handler captures this and therefore has to be removed before the fixture goes.
        m_log = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType) {
            if (line.find("placeholder") != std::string::npos || line.find("picture") != std::string::npos)
                pictureLines.push_back(line);
        });
        // SetUp runs on the finished object, so a derived fixture's Language() decides the flag,
        // for example "-lang-zh_CN". It is set before the first scene loads.
        platform::Application::SetCommandLineArgs({"startactics", std::string("-lang-") + Language()});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        ASSERT_TRUE(ui.WaitUntil(
            [] {
                // The panel may not exist yet in the early frames, hence the null test. A visible
                // menu alone is not enough: the user data must be loaded as well.
                platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
                return menu && menu->IsVisible() && UserData::Data;
            },
            "the main menu", 1500));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        // Set once more after the start-up; the captured width below then proves that GetParam()
        // really is the size the later checks measure against.
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(10);
        ASSERT_EQ(m_window->CaptureFrame().width(), size.width);
    }
    // The language the game starts in; a fixture for another one overrides it.
    virtual std::string Language() const { return "en_US"; }

    void TearDown() override {
        platform::Log::RemoveHandler(m_log);
        // Runs for tests that gave no overlord too, such as the name tests.
        testing_support::TakeRunOverlord();
        WorldFixture::TearDown();
        // The engine was handed only a raw pointer to this window, so it is released last, after
        // the world has been torn down.
        m_window.reset();
    }

    // The file name carries screen, language and size, so that runs do not overwrite each other:
    // "banner_run_1920x1080.png" in English, "banner_name_zh_CN_1024x768.png" in Chinese.
    platform::PixelImage Capture(const std::string& screen) {
        platform::PixelImage image = m_window->CaptureFrame();
        // With RENDER_TEST_OUT set the pictures go to that folder, which has to be named without
        // the final slash; otherwise they land in the fixture's save folder.
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string language = Language() == "en_US" ? std::string() : "_" + Language();
        const std::string name = fmt::format("banner_{}{}_{}x{}", screen, language, GetParam().width, GetParam().height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }
    void ExpectOnScreen(const std::string& path) {
        platform::GameObject* go = ui.Find(path);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next part.
        ASSERT_NE(go, nullptr) << path;
        EXPECT_TRUE(ui.IsVisible(path)) << path;
        platform::Rect r = platform::RectTransform::Of(go)->GetScreenRect();
        // Half a pixel of play on each side allows for rounding in the layout: at a width of 1024
        // a right edge of 1024.5 still passes.
        EXPECT_GE(r.xMin(), -0.5f) << path;
        EXPECT_GE(r.yMin(), -0.5f) << path;
        EXPECT_LE(r.xMax(), GetParam().width + 0.5f) << path;
        EXPECT_LE(r.yMax(), GetParam().height + 0.5f) << path;
    }
    // Every shown image under the path names a picture the data folder has.
    void ExpectPicturesFound(const std::string& under) {
        int pictures = 0;
        for (const auto& object : platform::Engine::Get().Objects()) {
            auto* image = object->GetComponent<platform::Image>();
            if (!image || !image->hasSprite() || !image->enabled()) continue;
            if (!testing_support::UiDriver::IsVisible(object.get())) continue;
            const std::string path = testing_support::UiDriver::PathOf(object.get());
            // Matches the text anywhere in the path, not just at its start.
            if (path.find(under) == std::string::npos) continue;
            EXPECT_NE(platform::SdlDrawResources::PictureFile(image->sprite()), "") << path << " names " << image->sprite();
            ++pictures;
        }
        // Guards against an empty pass: if the filters above let nothing through, no picture would
        // have been checked. At least five are needed.
        EXPECT_GT(pictures, 4) << "the banner draws its pictures";
        // The message after << is built only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(pictureLines.empty()) << pictureLines.front();
    }

    testing_support::UiDriver ui{3000};
    std::unique_ptr<platform::SdlBackend> m_window;
    std::vector<std::string> pictureLines;
    int m_log = 0;
};

TEST_P(BannerLooks, AStartedRunsBannerFitsTheScreenAndReads) {
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
    SaveDataStruct& run = *SaveData::Data;
    run.RoleName = "Ada Kovac";
    run.RoleTitle = "Captain";
    run.PlayerHealth = 35;
    run.PlayerMaxHealth = 50;
    run.ChronoWeapons = {"main_item_weapon_1", "main_item_weapon_2"};
    // Eight explored nodes with the market still closed is the point from which the market's hint
    // shows, and the Tips part below has to be on the screen.
    run.ExploredStarNodeCount = 8;
    auto overlord = std::make_shared<ItemConfigOverlord>();
    overlord->ID = "looks_overlord";
    testing_support::GiveRunOverlord(overlord);
    auto& bus = GameEventDispatcher::Instance();
    // The fields above are plain data; the banner takes them up on this event, so the writes have
    // to come first.
    bus.Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    bus.Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, false);
    Frames(30);

    platform::PixelImage banner = Capture("run");
    // The lower bound keeps the check from passing on a banner that shows hardly any text.
    EXPECT_GE(testing_support::CheckPanelTexts(banner, "PanelBanner"), 8);
    for (const char* part : {"BG", "BtnPortrait", "NameText", "HPNow/HealthBox", "WeaponArea/Primary",
                             "WeaponArea/Secondary", "Buttons/BtnCheckBoughtTeches", "Buttons/BtnCheckItems",
                             "Buttons/BtnOpenBlackMarket", "Buttons/BtnOpenBlackMarket/Tips",
                             "ResourceArea/MoneyContent", "GlobalSkill/Box"})
        ExpectOnScreen(std::string("PanelBanner/Node/") + part);
    EXPECT_EQ(ui.Text("PanelBanner/Node/NameText"), "Ada Kovac [Captain]") << "a space keeps the name from the title";
    EXPECT_EQ(ui.Text("PanelBanner/Node/WeaponArea/Primary/Name"),
              TranslatedString::Get("Item|main_item_weapon_1_Name")->ToString());
    ExpectPicturesFound("PanelBanner/");

    // The health box explains itself in a box that stays on the screen.
    ASSERT_TRUE(ui.MoveTo("PanelBanner/Node/HPNow/HealthBox"));
    Frames(10);
    // The hover box is looked up by its text, in the running language, and its path is then
    // derived from the object found.
    platform::GameObject* box = ui.FindByText(TranslatedString::Get("Strategy|What_Is_HP")->ToString());
    ASSERT_NE(box, nullptr);
    platform::PixelImage hover = Capture("health_hover");
    const std::string boxPath = testing_support::UiDriver::PathOf(box);
    ExpectOnScreen(boxPath);
    EXPECT_GE(testing_support::CheckPanelTexts(hover, "PopDescBox"), 1);
    // The pointer goes to the middle of the screen, 960 by 540 in the large window, so that the
    // hover box does not cover the next capture.
    ui.MoveTo(platform::Vector2{static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) / 2});

    // The guide galaxy's banner: the money strip moved into the gap the hidden buttons leave.
    StarNodeManager::Instance().IsInGuideGalaxy = true;
    // Setting the flag moves nothing by itself; the banner lays itself out anew on entering the
    // strategy again.
    bus.Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    Frames(20);
    platform::PixelImage guide = Capture("guide");
    // Lowered right after the capture. No event or frame follows, so the rects read below are
    // still those of the guide's layout.
    StarNodeManager::Instance().IsInGuideGalaxy = false;
    // Fewer texts than before, because the guide hides the tech and market buttons.
    EXPECT_GE(testing_support::CheckPanelTexts(guide, "PanelBanner"), 6);
    const platform::Rect items = platform::RectTransform::Of(ui.Find("PanelBanner/Node/Buttons/BtnCheckItems"))->GetScreenRect();
    const platform::Rect money = platform::RectTransform::Of(ui.Find("PanelBanner/Node/ResourceArea"))->GetScreenRect();
    EXPECT_GE(money.xMin(), items.xMax()) << "the strip stays clear of the codex button";
}

// The shipped first commander's name and title on the banner, as each language writes them: a space
// before the bracketed title in English, none in Chinese; the line fits its box on the screen.
class BannerNameLooks : public BannerLooks {
protected:
    // The expected line is a literal, so the check covers the shipped texts as well as the way the
    // language joins name and title.
    void CheckTheShippedCommandersName(const std::string& expected) {
        ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
        SaveDataStruct& run = *SaveData::Data;
        run.RoleName = TranslatedString::Get("Role|main_role_1_Name")->ToString();
        run.RoleTitle = TranslatedString::Get("Role|main_role_1_Title")->ToString();
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
        Frames(30);
        platform::PixelImage banner = Capture("name");
        EXPECT_EQ(ui.Text("PanelBanner/Node/NameText"), expected);
        ExpectOnScreen("PanelBanner/Node/NameText");
        // The path narrows the check to the one label.
        EXPECT_GE(testing_support::CheckPanelTexts(banner, "PanelBanner/Node/NameText"), 1);
    }
};
TEST_P(BannerNameLooks, TheCommandersNameAndTitleReadApartInEnglish) {
    CheckTheShippedCommandersName("Lin Ye [Vanguard of the Rim]");
}
class BannerNameLooksInChinese : public BannerNameLooks {
protected:
    // Reaches both the start flag in SetUp and the file name in Capture.
    std::string Language() const override { return "zh_CN"; }
};
TEST_P(BannerNameLooksInChinese, TheCommandersNameAndTitleReadAsChineseWritesThem) {
    CheckTheShippedCommandersName("林野[边缘先锋]");
}
// One list for both languages, so each name is checked at the same three sizes.
const auto kNameSizes = ::testing::Values(WindowSize{1024, 768}, WindowSize{1280, 720}, WindowSize{1920, 1080});
INSTANTIATE_TEST_SUITE_P(Sizes, BannerNameLooks, kNameSizes, testing_support::WindowSizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, BannerNameLooksInChinese, kNameSizes, testing_support::WindowSizeName);

// TEST_P binds a test to the fixture it names, so the long banner test runs here at two sizes and
// is not repeated by the fixtures derived from BannerLooks.
INSTANTIATE_TEST_SUITE_P(BannerLooks, BannerLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
