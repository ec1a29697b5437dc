// The shipped objective stages drawn offscreen at the window sizes players use, in both languages:
// the objective texts are readable on the screen, the cards an objective hands out show their own
// art, and the large field puts both sides' units in the window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/text/Format.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "save/OptionManager.h"
#include "startup/DemoStageStart.h"
#include "support/DrawnWidgets.h"
#include "support/OffscreenWindow.h"
#include "support/PanelTextChecks.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UICounter.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using namespace platform;

namespace {

// Starts a shipped stage through the normal command line, waits until the player can act, then
// checks one screenshot against the live widgets and units. Each case names a window size, a
// language and a stage, and the shared fixture turns it into a running battle. The tests then read
// rectangles or world positions from the engine and look up the same places in the picture. Engine
// coordinates have y pointing up and picture rows run down, so each lookup flips y.
struct ObjectiveLooksCase {
    testing_support::WindowSize size;
    const char* language;
    const char* stage;
};

class ObjectiveStageLooks : public testing_support::WorldFixture,
                            public ::testing::WithParamInterface<ObjectiveLooksCase> {
protected:
    // The order matters: the data path, backend and arguments are set before the first scene
    // loads, since the stage and language come in through those arguments. The waits then follow
    // the start step by step: the human phase, the studio animation, the opening.
    void SetUp() override {
        WorldFixture::SetUp();
        const ObjectiveLooksCase& c = GetParam();
        std::string error;
        Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        m_window = testing_support::OpenOffscreenWindow(c.size.width, c.size.height, &error);
        // A machine that can't open the window skips the test instead of failing it. The test body
        // doesn't run then, but TearDown still does, with a null window.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        // The engine gets a plain pointer; the fixture keeps ownership.
        Engine::Get().SetBackend(m_window.get());
        Application::SetCommandLineArgs({"startactics", "--stage", c.stage, std::string("-lang-") + c.language});
        GameScenes::Register();
        SceneManager::Get().LoadScene(GameScenes::FirstScene);
        ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        OptionManager::Instance().SetScreenResolution(c.size.width, c.size.height, false);
        Frames(120);  // the hand is dealt and the banners have gone
    }
    // The world goes first and the window last, so the backend handed to the engine outlives the
    // world's teardown.
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }
    PixelImage Screenshot() { return testing_support::SavedScreenshot(*m_window, m_saveRoot.str()); }
    // The mean colour of a window rectangle (y up) of the picture.
    static Color32 Mean(const PixelImage& img, const Rect& r) {
        // The rectangle is clipped to the picture, and an empty overlap returns a default colour
        // instead of dividing by zero. Division drops the remainder: reds of 10 and 11 average to
        // 10.
        long sum[3] = {0, 0, 0}, n = 0;
        for (int y = std::max(0, int(r.yMin())); y < std::min(img.height(), int(r.yMax())); ++y)
            for (int x = std::max(0, int(r.xMin())); x < std::min(img.width(), int(r.xMax())); ++x) {
                const Color32 c = img.At(x, img.height() - 1 - y);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, ++n;
            }
        if (n == 0) return {};
        return Color32(uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n), 255);
    }
    // Averages the whole picture with alpha ignored, so transparent pixels weigh as much as opaque
    // ones. A file that fails to load gives the default colour.
    static Color32 MeanOfFile(const std::string& path) {
        auto img = PixelImage::Load(path);
        if (!img) return {};
        return Mean(*img, Rect(0, 0, float(img->width()), float(img->height())));
    }
    // Each channel is compared on its own and the limit is included: with a tolerance of 24, 100
    // and 124 are near, 100 and 125 are not.
    static bool Near(Color32 a, Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    std::unique_ptr<SdlBackend> m_window;
};

// The art of the card an objective hands out, as drawn in the hand: its rectangle lies in the window
// and its colours are those of its picture.
TEST_P(ObjectiveStageLooks, TheObjectiveIsReadableAndItsCardsShowTheirArt) {
    // No frame runs between this screenshot and the walk below, so the widget rectangles still
    // belong to the picture.
    const PixelImage img = Screenshot();
    ASSERT_FALSE(img.empty());
    const Rect window(0, 0, float(img.width()), float(img.height()));
    EXPECT_GE(testing_support::CheckPanelTexts(img, "ObjectiveInfo"), 1);

    const std::string art = std::string(GetParam().stage) == "main_stage_rescue_1" ? "cards/art_tow.png"
                                                                                    : "cards/art_extract.png";
    int shown = 0;
    std::string seen;
    UIGraph::Walk([&](const GraphicVisit& v) {
        auto* image = dynamic_cast<const platform::Image*>(v.graphic);
        const std::string& sprite = image ? image->sprite() : art;
        // Matches the end of the sprite path, so leading folders don't matter. The length is
        // tested first because the unsigned subtraction would wrap on a shorter path.
        const bool isArt = image && sprite.size() >= art.size() && sprite.compare(sprite.size() - art.size(), art.size(), art) == 0;
        if (!isArt || !testing_support::UiDriver::IsVisible(v.gameObject)) return;
        const Rect r = testing_support::ScreenRect(v);
        EXPECT_TRUE(testing_support::Inside(r, window)) << art << " leaves the window";
        // Cards overlap in the hand: the art of the last one is the one fully seen.
        const Color32 drawn = Mean(img, r), picture = MeanOfFile(std::string(GAME_SOURCE_DIR) +
                                                                 "/gamedata/Data/Assets/Atlas/" + art);
        // One matching copy is enough, as an overlapped card averages in its neighbour's colours.
        // The text gathered in seen lists each candidate for the failure message.
        shown += Near(drawn, picture, 24) ? 1 : 0;
        seen += fmt::format(" ({},{},{}) at {},{} {}x{} for ({},{},{})", drawn.r, drawn.g, drawn.b, r.x, r.y, r.width,
                            r.height, picture.r, picture.g, picture.b);
    });
    EXPECT_GE(shown, 1) << art << " is not drawn with its own colours:" << seen;
    // The rescue stage ends here; the counter is checked on the mining stage alone.
    if (std::string(GetParam().stage) != "main_stage_mining_1") return;

    // The mining counter: its gold hexagon in the window, the count on it.
    UICounter* counter = UICounter::Instance();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->IsShow);
    EXPECT_EQ(counter->Frame->sprite().find("ui/counter_frame.png") != std::string::npos, true);
    const Rect frame = RectTransform::Of(counter->Frame->gameObject())->GetScreenRect();
    EXPECT_TRUE(testing_support::Inside(frame, window));
    // Counts pixels within 30 of the gold on each channel, such as red from 225 up. The frame
    // passes with more matches than its width in pixels: one 80 wide needs at least 81, so a few
    // stray pixels don't count as a frame.
    int gold = 0;
    for (int y = int(frame.yMin()); y < int(frame.yMax()); ++y)
        for (int x = int(frame.xMin()); x < int(frame.xMax()); ++x)
            gold += Near(img.At(x, img.height() - 1 - y), Color32(255, 200, 90, 255), 30) ? 1 : 0;
    EXPECT_GT(gold, int(frame.width)) << "the counter's frame is not drawn";
    EXPECT_EQ(counter->Count->text(), "0");
    EXPECT_GE(testing_support::CheckPanelTexts(img, "Count/Counter"), 1);
}

// Four cases instead of eight: each stage still appears once at each size and once in each
// language.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ObjectiveStageLooks,
    ::testing::Values(ObjectiveLooksCase{{1024, 768}, "en_US", "main_stage_mining_1"},
                      ObjectiveLooksCase{{1920, 1080}, "zh_CN", "main_stage_mining_1"},
                      ObjectiveLooksCase{{1920, 1080}, "en_US", "main_stage_rescue_1"},
                      ObjectiveLooksCase{{1024, 768}, "zh_CN", "main_stage_rescue_1"}),
    [](const auto& info) {
        // Gives names such as main_stage_mining_1_1024x768_en_US. GoogleTest accepts only letters,
        // digits and underscores here, and the names must be unique.
        return std::string(info.param.stage) + "_" + std::to_string(info.param.size.width) + "x" +
               std::to_string(info.param.size.height) + "_" + info.param.language;
    });

// Reuses the setup under its own suite name, so the large stage gets its own case list and the
// card tests don't run on it.
class LargeFieldLooks : public ObjectiveStageLooks {};

// The opening view of the large field: every unit of the human side stands on a drawn cell inside
// the window, and the objective reads on screen.
TEST_P(LargeFieldLooks, TheHumanFleetOpensInTheWindowOnDrawnCells) {
    const PixelImage img = Screenshot();
    ASSERT_FALSE(img.empty());
    EXPECT_GE(testing_support::CheckPanelTexts(img, "ObjectiveInfo"), 1);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int units = 0;
    for (Unit* unit : UnitManager::Instance().GetMyUnits(human)) {
        const Vector3 p = camera->WorldToScreenPoint(unit->transform()->position());
        EXPECT_GE(p.x, 0.f);
        EXPECT_LT(p.x, float(img.width()));
        EXPECT_GE(p.y, 0.f);
        EXPECT_LT(p.y, float(img.height()));
        // In a picture 768 high, a unit at y 100.4 is looked up in row 667.
        const Color32 c = img.At(int(p.x), img.height() - 1 - int(p.y));
        // A pixel counts as undrawn only if all three channels are below 12; one brighter channel
        // is enough to pass.
        EXPECT_FALSE(c.r < 12 && c.g < 12 && c.b < 12) << "nothing drawn under a unit at " << p.x << ", " << p.y;
        ++units;
    }
    // The exact count also stops the test from passing when the loop finds no units.
    EXPECT_EQ(units, 3) << "the pylon and two ships";
}

// The opening view of the large field shows every unit the human side sees, the far enemy fleet too,
// on a drawn cell below the round banner and the top interface.
TEST_P(LargeFieldLooks, EverySeenUnitOpensBelowTheRoundBanner) {
    const PixelImage img = Screenshot();
    ASSERT_FALSE(img.empty());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    testing_support::UiDriver ui;
    platform::GameObject* banner = ui.Find("PanelDrawCardArea/RoundBox");
    ASSERT_NE(banner, nullptr);
    // With y pointing up, yMin is the banner's lower edge, so a unit below the banner has the
    // smaller y.
    const float bannerBottom = platform::RectTransform::Of(banner)->GetScreenRect().yMin();
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int enemies = 0;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        // Dead units and those hidden from the human side are left out, as they need not be in
        // view.
        if (!unit || unit->IsDead() || !unit->IsPlayerSeeMe(human)) continue;
        const Vector3 p = camera->WorldToScreenPoint(unit->transform()->position());
        EXPECT_LT(p.y, bannerBottom) << unit->ConfigLine->ID << " opens under the round banner";
        EXPECT_GE(p.x, 0.f);
        EXPECT_LT(p.x, float(img.width()));
        EXPECT_GE(p.y, 0.f);
        const Color32 c = img.At(int(p.x), img.height() - 1 - int(p.y));
        EXPECT_FALSE(c.r < 12 && c.g < 12 && c.b < 12) << "nothing drawn under a unit at " << p.x << ", " << p.y;
        // Counts units not owned by the human. Without this count, a view showing only the
        // player's own ships would pass.
        if (unit->Owner != human) ++enemies;
    }
    EXPECT_GE(enemies, 3) << "the enemy fleet is not in sight";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeFieldLooks,
                         ::testing::Values(ObjectiveLooksCase{{1024, 768}, "en_US", "main_stage_large_1"},
                                           ObjectiveLooksCase{{1920, 1080}, "zh_CN", "main_stage_large_1"}),
                         [](const auto& info) {
                             // The stage is left out of the name because both cases share it; size
                             // and language keep the names unique.
                             return std::to_string(info.param.size.width) + "x" +
                                    std::to_string(info.param.size.height) + "_" + info.param.language;
                         });

}  // namespace
