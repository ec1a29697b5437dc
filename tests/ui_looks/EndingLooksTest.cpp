// The end of a run won at the galaxy's centre, drawn offscreen at two window sizes on the shipped
// data: the summary once presented (rows, weapons, profession boxes, grade, buttons) and the
// credits at the start and at the end of their roll. Every panel lies inside the window, every text inside its box and
// readable, the grade picture shows and no picture is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelThanks.h"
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
#include "platform/views/UIView.h"
#include "platform/widgets/UIGraph.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "save/MissionRecord.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/DrawnWidgets.h"
#include "support/OffscreenWindow.h"
#include "support/PanelTextChecks.h"
#include "support/Readability.h"
#include "support/ShippedGameWindow.h"
#include "support/RunSteps.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

// Takes the shipped game from its title to the star map of a new run, then lets the test win that
// run and look at what follows. Positions come from the live widgets and colours from a captured
// picture, so both must describe the same settled moment; Capture therefore runs some frames
// before it reads the window. The window, the save folder and the list of placeholder log lines
// are shared with the base fixture.
class EndingScreens : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        // A skip raised inside the base SetUp returns only from that function. Without this check
        // the steps below would go on to drive a game that was never set up.
        if (IsSkipped()) return;
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training"));
        // Being in strategy mode does not by itself prove that the map has been built, so the wait
        // also asks for at least one node.
        ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().IsInStrategy() &&
                                              StarNodeManager::Instance().GetNodesCount() > 0; },
                                 "the star map"));
        ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
        // The start-up applies the profile's saved resolution: the size under test comes back.
        Screen::SetResolution(GetParam().width, GetParam().height, false);
        Frames(2);
    }

    // Runs 20 frames before reading the window, so callers need no wait of their own for a panel
    // to settle. The size checks do not stop the test. The picture goes to RENDER_TEST_OUT if that
    // is set, otherwise to the test's save folder, under a name such as summary_1024x768.png.
    PixelImage Capture(const std::string& screen) {
        Frames(20);
        PixelImage image = m_window->CaptureFrame();
        EXPECT_EQ(image.width(), GetParam().width);
        EXPECT_EQ(image.height(), GetParam().height);
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string name = fmt::format("{}_{}x{}", screen, GetParam().width, GetParam().height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }
    static void ExpectInside(const PixelImage& image, GameObject* go, const std::string& what) {
        // A missing widget ends only this helper: the failure is recorded under the name in what,
        // and the caller goes on to its next part.
        ASSERT_NE(go, nullptr) << what;
        const Rect r = RectTransform::Of(go)->GetScreenRect();
        // One pixel of slack on each side absorbs rounding: in a window 1024 wide a right edge at
        // 1025 still passes.
        EXPECT_GE(r.xMin(), -1.f) << what;
        EXPECT_GE(r.yMin(), -1.f) << what;
        EXPECT_LE(r.xMax(), image.width() + 1.f) << what;
        EXPECT_LE(r.yMax(), image.height() + 1.f) << what;
    }
    // The rolling text is taller than the screen: it fits its own box, and the part of it the
    // screen shows stands out from the background.
    void CheckCredits(const std::string& screen) {
        // This check runs twice in one test; the trace tells in a failure message which of the two
        // captures it came from.
        SCOPED_TRACE(screen);
        PixelImage image = Capture(screen);
        ExpectInside(image, ui.Find("PanelThanks/Viewport"), "the viewport");
        Label* text = UIPanelThanks::Get()->Text;
        const Rect box = RectTransform::Of(text->gameObject())->rect();
        // Both heights are in the label's own units. The screen rectangle taken next is compared
        // with the picture's height instead, so the two kinds of measure must not be mixed.
        EXPECT_LE(text->preferredHeight(), box.height + 1) << "the credits are taller than their box";
        Rect r = RectTransform::Of(text->gameObject())->GetScreenRect();
        // Cuts the text's rectangle to the window's height. In a window 768 high, a text reaching
        // from -500 to 600 leaves the strip from 0 to 600.
        const float yMin = std::max(0.f, r.yMin()), yMax = std::min(float(image.height()), r.yMax());
        // Stops before the contrast check when the strip is thin or empty, for example when the
        // text has rolled off the screen and yMax lies below yMin.
        ASSERT_GT(yMax - yMin, 100.f) << "too little of the credits shows";
        const Rect visible(r.xMin(), yMin, r.width, yMax - yMin);
        EXPECT_GE(testing_support::BestContrastIn(image, visible), 3.0f);
    }

    testing_support::UiDriver ui{3000};
};

// The profession, the weapons and their items are put in place before the galaxy is won, so that
// they are there when the summary opens. The credits are then reached through the summary's own
// close button.
TEST_P(EndingScreens, TheSummaryAndTheCreditsOfAWonRunAreReadableAndComplete) {
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    professions->GetItem("main_profession_1")->Type = MyString::From("Profession");
    SaveData::Data->ChronoWeapons = {"main_item_weapon_1", "main_item_weapon_2"};
    SaveData::Data->StrangeletRewardFactor = 1;
    // The profile gets an item for each weapon listed in ChronoWeapons, under the same ID; the two
    // lists of names have to stay equal.
    for (const char* id : {"main_item_weapon_1", "main_item_weapon_2"}) {
        auto item = std::make_shared<ItemData>();
        item->ID = id;
        item->EXP = 90;
        UserData::Data->AddItem(item);
    }
    // The outer nodes as if explored; the centre's battle is played and won.
    ASSERT_TRUE(testing_support::WinTheGalaxy(ui));
    auto* summary = UIPanelAllMissionsAccomplished::Get();
    PixelImage image = Capture("summary");
    ExpectInside(image, summary->gameObject(), "the summary");
    for (const char* part : {"Record", "ChronoWeaponArea", "ProfContent", "SpecContent", "LevelClass", "BtnClose",
                             "BtnCheckDeck", "Title"})
        ExpectInside(image, ui.Find(std::string("PanelAllMissionsAccomplished/") + part), part);
    EXPECT_GT(testing_support::CheckPanelTexts(image, "PanelAllMissionsAccomplished"), 20);
    testing_support::ExpectNoWhiteBoxes(GetParam().width, GetParam().height, "/PanelAllMissionsAccomplished/");
    // Only the end of the sprite's path matters here, not its folder. The contrast check that
    // follows is still needed, because a sprite name does not prove that the picture was drawn.
    EXPECT_NE(summary->LevelClass->sprite().find("grade_s.png"), std::string::npos);
    EXPECT_GE(testing_support::BestContrastIn(image, RectTransform::Of(summary->LevelClass->gameObject())->GetScreenRect()),
              3.0f)
        << "the grade letter shows";

    ASSERT_TRUE(ui.Click("PanelAllMissionsAccomplished/BtnClose"));
    auto* thanks = UIPanelThanks::Get();
    ASSERT_TRUE(ui.WaitUntil([&] { return thanks->IsShow(); }, "the credits", 2000));
    // The credits can count as shown while the transition still lies over them, so the first
    // capture waits for it to go.
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    CheckCredits("credits_start");
    // The order matters: Space is pressed only after IsCanToBottom is set, and IsCanAnyKey has to
    // hold right after the press, before the second capture is taken.
    ASSERT_TRUE(ui.WaitUntil([&] { return thanks->IsCanToBottom; }, "the roll"));
    ui.PressKey(KeyCode::Space);
    ASSERT_TRUE(thanks->IsCanAnyKey);
    CheckCredits("credits_end");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

INSTANTIATE_TEST_SUITE_P(EndingScreens, EndingScreens,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // Gives test names ending in 1920x1080 or 1024x768. GoogleTest
                             // accepts only letters, digits and underscores here, and each name
                             // must be unique.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
