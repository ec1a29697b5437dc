// The codex drawn offscreen at two window sizes on the shipped data, reached from the main menu:
// the chrono weapons, the relic tree, the guides with the video frame and the run records. The
// panel lies inside the window, every text inside its box and readable, no picture is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIGuideArea.h"
#include "rewards/UIPanelItems.h"
#include "save/MissionRecord.h"
#include "save/UserData.h"
#include "support/OffscreenWindow.h"
#include "support/PanelTextChecks.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

// Runs the shipped game once per window size. Each tab goes through the same cycle: an opener
// shows the codex, CheckCodex waits for it, takes and saves a picture and measures the panel, then
// CloseCodex hides it, so the next opener starts from a hidden panel. CheckCodex leaves the codex
// open and hands back its picture, which lets the test count the video's colours in it with
// PixelsOf.
class CodexLooks : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before the title screen is driven.
        if (IsSkipped()) return;
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    }
    // How many pixels inside the widget's rectangle have this colour (give or take a little).
    static int PixelsOf(const PixelImage& image, GameObject* widget, Color32 colour) {
        const Rect r = RectTransform::Of(widget)->GetScreenRect();
        int count = 0;
        // Screen rectangles count y upwards from the bottom and picture rows count down from the
        // top, so the edges swap. In a picture 1080 high, a widget from y 200 to 500 covers rows
        // 580 to 879.
        for (int y = static_cast<int>(image.height() - r.yMax()); y < static_cast<int>(image.height() - r.yMin()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                const Color32 p = image.At(x, y);
                // The three channel differences are added up and alpha is ignored. Against {22,
                // 30, 48}, a pixel {30, 36, 56} differs by 22 and counts, while {30, 38, 56}
                // differs by 24 and does not.
                if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 24) ++count;
            }
        return count;
    }
    PixelImage CheckCodex(const std::string& screen) {
        SCOPED_TRACE(screen);
        // The ASSERT macros need a function returning void, so a missing body is reported with
        // ADD_FAILURE and this one-pixel picture is returned.
        PixelImage none(1, 1);
        EXPECT_TRUE(ui.WaitUntil([] { return UIPanelItems::Get()->IsShow(); }, "the codex"));
        Frames(20);
        PixelImage image = m_window->CaptureFrame();
        // RENDER_TEST_OUT names a folder that keeps the pictures; without it they go to the test's
        // save folder. The window size is part of the name, as in codex_weapons_1024x768.png, so
        // the two sizes do not overwrite each other.
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string name = fmt::format("codex_{}_{}x{}", screen, GetParam().width, GetParam().height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        GameObject* body = ui.Find("PanelItems/Body");
        if (!body) {
            ADD_FAILURE() << "no codex body";
            return none;
        }
        const Rect r = RectTransform::Of(body)->GetScreenRect();
        // Edges are fractional, so the body may stick out by up to one pixel on a side.
        EXPECT_GE(r.xMin(), -1.f);
        EXPECT_GE(r.yMin(), -1.f);
        EXPECT_LE(r.xMax(), image.width() + 1.f);
        EXPECT_LE(r.yMax(), image.height() + 1.f);
        EXPECT_GT(testing_support::CheckPanelTexts(image, "PanelItems"), 0);
        return image;
    }
    void CloseCodex() {
        UIPanelItems::Get()->Hide();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next step.
        ASSERT_TRUE(ui.WaitUntil([] { return UIPanelItems::Get()->IsHide(); }, "the codex closing"));
    }

    testing_support::UiDriver ui{3000};
};

TEST_P(CodexLooks, EveryTabIsReadableAndComplete) {
    UIPanelItems* codex = UIPanelItems::Get();
    ASSERT_NE(codex, nullptr);
    codex->ShowWeapon();
    CheckCodex("weapons");
    CloseCodex();
    codex->ShowKaoGu();
    CheckCodex("relics");
    CloseCodex();
    // A guide with the video frame playing: the second opening of the tab starts it.
    codex->ShowWithCertainTab("Guide", false);
    CheckCodex("guides_first");
    CloseCodex();
    codex->ShowWithCertainTab("Guide", false);
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelItems::Get()->IsShow(); }, "the codex"));
    EXPECT_TRUE(codex->GuideArea->VP->isPlaying());
    codex->Hide();
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelItems::Get()->IsHide(); }, "the codex closing"));
    codex->ShowWithCertainTab("Guide", false);
    // This third opening supplies the picture; the second one only proved that the player runs.
    const PixelImage video = CheckCodex("guides_video");
    // The shipped guide's video is drawn in the frame: the star map's navy sky and its grey nodes.
    GameObject* frame = ui.Find("PanelItems/Body/GuideArea/Box/VideoImage");
    ASSERT_NE(frame, nullptr);
    // The two colours lie 400 apart in summed difference (128 + 130 + 142), so no pixel can count
    // for both. The sky has to fill an area like 250 by 200 pixels, the nodes far less.
    EXPECT_GT(PixelsOf(video, frame, Color32{22, 30, 48, 255}), 50000);
    EXPECT_GT(PixelsOf(video, frame, Color32{150, 160, 190, 255}), 200);
    // A video file that is gone: its frame says so, inside the frame, in readable text.
    codex->GuideArea->VP->SetURL(m_saveRoot.str() + "/gone.ogv");
    codex->GuideArea->PlayVideo();
    CheckCodex("guides_missing_video");
    GameObject* message = ui.Find("PanelItems/Body/GuideArea/Box/VideoMessage/Text");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(ui.IsVisible(message));
    EXPECT_FALSE(ui.IsVisible(frame));
    const Rect inside = RectTransform::Of(ui.Find("PanelItems/Body/GuideArea/Box"))->GetScreenRect();
    const Rect said = RectTransform::Of(message)->GetScreenRect();
    // Unlike the panel's own bounds above, this check gives no pixel of slack.
    EXPECT_TRUE(inside.xMin() <= said.xMin() && said.xMax() <= inside.xMax() && inside.yMin() <= said.yMin() &&
                said.yMax() <= inside.yMax());
    CloseCodex();
    auto record = std::make_shared<MissionRecord>();
    record->XTimes = 3;
    record->RoleName = "Ada Vance";
    record->RoleTitle = "Captain";
    record->MinutesPlayed = 125.4;
    record->FinishDate = {2031, 4, 7, 9, 5, 0, 0, 1};
    record->Weapons = {"main_item_weapon_1", "main_item_weapon_2"};
    record->Professions = {"main_profession_1"};
    // The record is added before its tab opens, so that the list has an entry to draw.
    UserData::Data->AddMissionRecord(record);
    codex->ShowWithCertainTab("__ShowRecords", false);
    CheckCodex("records");
    CloseCodex();
    // Checked last so that it covers the screens opened above. The streamed front() is evaluated
    // only when the expectation fails, so it is not called on an empty list.
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

INSTANTIATE_TEST_SUITE_P(CodexLooks, CodexLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // The size becomes part of the test's name, such as 1024x768;
                             // GoogleTest allows only letters, digits and underscores there.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
