// The star map of the shipped game drawn offscreen at the window sizes players use: the node icons,
// the banner's money counters and the node panel, exposed and explored, lie inside the window, their
// texts inside their boxes and readable on what is under them, and every picture is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "save/OptionManager.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/DrawnWidgets.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "support/WindowSizes.h"
#include "support/OffscreenWindow.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

// One drawn graphic. Visible stores in screen what the clip leaves of it, while visit keeps the
// data of the whole graphic, to which TextBounds goes back.
struct Drawn {
    // Points at live widgets, so a list of these is good only as long as the widgets exist.
    GraphicVisit visit;
    Rect screen;  // window pixels, origin bottom-left
    std::string path;
};

using testing_support::Inside;
using testing_support::ScreenRect;

std::string Describe(const Drawn& d) {
    return d.path + fmt::format(" at ({:.0f}, {:.0f}) size {:.0f} x {:.0f}", d.screen.x, d.screen.y, d.screen.width,
                                d.screen.height);
}

// Measures the text in the graphic's whole rectangle and cuts the result to the clip afterwards,
// so a half-scrolled line gives just its visible part. Gives nothing when the graphic has no text
// or the clip leaves a pixel or less of it.
std::optional<Rect> TextBounds(const Drawn& d) {
    auto text = testing_support::TextBounds(d.visit, ScreenRect(d.visit));
    if (!text || !d.visit.clipped) return text;
    const Rect& c = d.visit.clipRect;
    Rect cut = Rect::MinMaxRect(std::max(text->xMin(), c.xMin()), std::max(text->yMin(), c.yMin()),
                                std::min(text->xMax(), c.xMax()), std::min(text->yMax(), c.yMax()));
    // Also catches text wholly outside the clip: text from x 10 to 50 under a clip from 60 to 200
    // becomes 60 to 50, a width of -10.
    if (cut.width <= 1 || cut.height <= 1) return std::nullopt;
    return cut;
}

// The weights add up to 1000, so the result stays within 0 to 255 and the division drops the
// fraction: (200, 100, 0) gives 118500 / 1000 = 118. Alpha plays no part.
int Luma(Color32 c) {
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

// What a node's state particles add around it on the screen: the pixels of the node's square that
// change when its particle systems are switched off, and their mean colour.
struct ParticleMarks {
    int changed = 0;
    // Sums over the changed pixels, not divided by their number. The tests only compare the
    // channels of one result with each other, where the common count would cancel out.
    float r = 0, g = 0, b = 0;
};

// The pixels within `half` of the screen point `at` (origin bottom-left) that differ between the two
// pictures, with the sum of their colours in the first.
ParticleMarks MarksAround(const PixelImage& with, const PixelImage& without, const Vector3& at, float half) {
    ParticleMarks marks;
    // y counts up from the bottom, as screen points do, whereas picture rows count down from the
    // top. Hence the flipped row below: in a picture 1080 high, y = 0 reads row 1079.
    for (int y = static_cast<int>(at.y - half); y < static_cast<int>(at.y + half); ++y)
        for (int x = static_cast<int>(at.x - half); x < static_cast<int>(at.x + half); ++x) {
            // Skips what lies off the picture, so a node near the edge yields fewer marks. Only
            // the first picture's size is tested; both have to come from the same window.
            if (x < 0 || y < 0 || x >= with.width() || y >= with.height()) continue;
            const Color32 p = with.At(x, with.height() - 1 - y), q = without.At(x, without.height() - 1 - y);
            // Small differences are not counted: channel differences of 12, 10 and 7 make 29 and
            // are passed over, while 10 in each make 30 and count.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 30) continue;
            ++marks.changed;
            marks.r += p.r;
            marks.g += p.g;
            marks.b += p.b;
        }
    return marks;
}

// SetUp starts the game in an offscreen window of the parameter's size and leaves each test on a
// newly built map. The tests then change nodes, run frames and hold screenshots against the
// rectangles of the live widgets.
class StarMapLooks : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The data path, the backend and the log handler are all in place before the first scene
        // loads, so that loading can find its files and picture messages from the start-up are
        // caught too.
        Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(GetParam().width, GetParam().height, &error);
        // Skipping returns from SetUp and gtest then leaves out the test body, but TearDown still
        // runs, with m_window empty.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        // The engine gets a bare pointer and m_window stays the owner, so the window has to
        // outlive the engine's use of it.
        Engine::Get().SetBackend(m_window.get());
        // Keeps each log line that contains the word "picture"; CheckScreen fails if there is one.
        // The handler captures the fixture, so it may be called only while this test object lives.
        Log::AddHandler([this](const std::string& line, const std::string&, LogType) {
            if (line.find("picture") != std::string::npos) m_pictureLines.push_back(line);
        });
        // The language is fixed because English texts are compared later: the wait for "Attack"
        // below and the heading "Awakened threats" in a test.
        Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
        GameScenes::Register();
        SceneManager::Get().LoadScene(GameScenes::FirstScene);
        // Start-up is spread over many frames, so three things are awaited in turn: the driver
        // past its opening animation, the node detail panel, and the English texts. If one does
        // not come, SetUp ends there and the test body does not run.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance() && Driver::Instance()->m_isStudioAnimPlayed; }, 3000));
        ASSERT_TRUE(RunUntil([] { return UIManager::Instance().GetPanel("PanelStarNodeDetail") != nullptr; }, 3000));
        ASSERT_TRUE(RunUntil([] { return TranslatedString::Get("Strategy|Start_Explore")->ToString() == "Attack"; }, 3000));
        OptionManager::Instance().SetScreenResolution(GetParam().width, GetParam().height, false);
        EnterStarMap();
    }
    void TearDown() override {
        // The world goes first, while the window still exists, since the engine holds a bare
        // pointer to it. The other way round, the shutdown could reach a freed window.
        WorldFixture::TearDown();
        m_window.reset();
    }

    // A new run's map as the star map's own entry builds it, seen from above.
    void EnterStarMap() {
        // Replaced before the panels are switched and the map is built, so that nothing in the
        // save data from start-up reaches the new map.
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        for (const char* id : {"main_money_1", "main_money_2", "main_money_3", "main_money_5"})
            SaveData::Data->Money[id] = 0;
        auto& ui = UIManager::Instance();
        ui.HideMainMenuPanels();
        ui.SwitchPanels(1);
        MainScene* scene = MainScene::Instance();
        ASSERT_TRUE(scene);
        scene->SwitchScene(1);
        scene->SwitchCamera(1);
        // The tests turn star positions into screen points with Camera::main(), which has to be
        // this camera; the tag below marks it.
        Camera* camera = scene->MainStrategyCamera;
        ASSERT_TRUE(camera);
        // The overview pose the strategy camera takes, as seen from straight above.
        camera->SetEnabled(true);
        camera->gameObject()->SetTag("MainCamera");
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // A plain dark ground that stays the same from frame to frame, so a difference between two
        // pictures comes from what was switched off between them.
        camera->SetBackgroundColor(Color(0.02f, 0.02f, 0.06f, 1));
        camera->SetOrthographic(true);
        // Half the height of the view: 6400 world units fill the window from bottom to top. The
        // tests divide by 6400 to turn world sizes into pixels, so a change here has to be made
        // there as well.
        camera->SetOrthographicSize(3200);
        camera->SetFarClipPlane(20000);
        // Pitched by 90 degrees, the camera looks straight down. With an orthographic view its
        // height does not change the size of anything; it only has to keep the map within the far
        // plane.
        camera->transform()->SetPosition({0, 5000, 0});
        camera->transform()->SetEulerAngles({90, 0, 0});
        // What entering a new galaxy sets: the shipped galaxy offers structures of tier 1.
        StrategyManager::Instance().ActiveStructureTier = 1;
        bool done = false;
        // The map may take several frames to build. The callback writes to the local variable
        // done, so the wait belongs in this same function.
        StarNodeManager::Instance().InitStarNodes("main_galaxy_1", true, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 3000));
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_SaveLoaded);
        // Set after the load event, as a change from the 0 stored above; the banner test expects
        // to read this 150 back.
        MoneyManager::Instance().SetMoney("main_money_1", 150);
        MoneyManager::Instance().SetMoney("main_money_2", 12);
        Frames(60);
    }

    // Saves to the folder named by RENDER_TEST_OUT, or to the test's own save root if that is not
    // set. The test name carries the window size, so the two sizes do not overwrite each other,
    // but using the same `what` twice in one test would.
    std::string Screenshot(const std::string& what) {
        const char* keep = std::getenv("RENDER_TEST_OUT");
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test holds a slash, which would act as a folder in the path:
        // "Test/1920x1080" with "icons" becomes "Test_1920x1080_icons.png".
        for (char& c : name)
            if (c == '/') c = '_';
        std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + "_" + what + ".png";
        // A failed save is recorded and the path is returned all the same; callers notice when the
        // picture does not load.
        EXPECT_TRUE(m_window->SaveScreenshot(path));
        return path;
    }

    // Every graphic drawn now under a path holding `under`.
    std::vector<Drawn> Visible(const std::string& under) {
        std::vector<Drawn> out;
        UIGraph::Walk([&](const GraphicVisit& v) {
            // Takes the alpha of the parent groups into account, so a graphic inside a faded-out
            // group counts as not drawn.
            if (v.graphic->DrawColor(v.groupAlpha).a <= 0.01f) return;
            if (!testing_support::UiDriver::IsVisible(v.gameObject)) return;
            std::string path = testing_support::UiDriver::PathOf(v.gameObject);
            // A plain substring test, so the closing slash in a caller's argument matters:
            // "PanelStarNode/" leaves out "PanelStarNodeDetail/Info", which "PanelStarNode" would
            // let in.
            if (path.find(under) == std::string::npos) return;
            Rect screen = ScreenRect(v);
            // What a scroll view's mask cuts off is not drawn.
            if (v.clipped) {
                screen = Rect::MinMaxRect(std::max(screen.xMin(), v.clipRect.xMin()), std::max(screen.yMin(), v.clipRect.yMin()),
                                          std::min(screen.xMax(), v.clipRect.xMax()), std::min(screen.yMax(), v.clipRect.yMax()));
                // A graphic scrolled wholly out of view ends up with a negative width or height
                // here and is dropped too.
                if (screen.width <= 1 || screen.height <= 1) return;
            }
            out.push_back({v, screen, path});
        });
        return out;
    }

    // Inside the window and inside `area`; texts inside their own boxes and readable on the picture;
    // no picture missing. Returns how many texts were judged.
    int CheckScreen(const std::string& under, const std::string& what, std::optional<Rect> area = std::nullopt) {
        // Brings the layout up to date before the rectangles are read. No frame runs between the
        // list and the screenshot, so both show the same moment.
        Canvas::ForceUpdateCanvases();
        std::vector<Drawn> drawn = Visible(under);
        auto img = PixelImage::Load(Screenshot(what));
        if (!img) {
            ADD_FAILURE() << "no screenshot";
            return 0;
        }
        const Rect window{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        // Without an area the window itself is the limit, and the two checks per graphic below
        // come to the same.
        const Rect box = area.value_or(window);
        EXPECT_FALSE(drawn.empty()) << under << " draws nothing";
        // The streamed text is evaluated only when the check fails, which means the list has an
        // entry, so front() is not called on an empty list. Lines logged since SetUp count, not
        // just those of this screen.
        EXPECT_TRUE(m_pictureLines.empty()) << m_pictureLines.front();
        int texts = 0;
        for (const Drawn& d : drawn) {
            EXPECT_TRUE(Inside(d.screen, window)) << Describe(d) << " is cut by the window";
            EXPECT_TRUE(Inside(d.screen, box)) << Describe(d) << " lies outside its panel";
            if (auto* image = dynamic_cast<const Image*>(d.visit.graphic)) {
                if (image->hasSprite()) {
                    // An empty file name means that no picture was found for the sprite's name.
                    EXPECT_NE(SdlDrawResources::PictureFile(image->sprite()), "")
                        << Describe(d) << " names " << image->sprite();
                }
                Color c = image->DrawColor(d.visit.groupAlpha);
                const bool white = c.r > 0.95f && c.g > 0.95f && c.b > 0.95f && c.a > 0.5f;
                EXPECT_FALSE(white && !image->hasSprite() && d.screen.width >= 8 && d.screen.height >= 8)
                    << Describe(d) << " is a blank white box";
                continue;
            }
            auto text = TextBounds(d);
            if (!text) continue;
            ++texts;
            const auto* label = dynamic_cast<const Label*>(d.visit.graphic);
            // Text may pass its box by up to 2 pixels. Both rectangles are already cut by the
            // clip, so a line that is half scrolled out is not reported as running over.
            EXPECT_TRUE(Inside(*text, d.screen, 2)) << "the text \"" << label->text() << "\" runs out of " << Describe(d);
            // Readable: the glyphs stand out from what lies under them.
            std::vector<int> lumas;
            for (int y = static_cast<int>(text->yMin()); y < static_cast<int>(text->yMax()); ++y)
                for (int x = static_cast<int>(text->xMin()); x < static_cast<int>(text->xMax()); ++x)
                    if (x >= 0 && y >= 0 && x < img->width() && y < img->height())
                        lumas.push_back(Luma(img->At(x, img->height() - 1 - y)));
            // Empty if no pixel of the text lies on the picture; the text has been counted, but
            // there is nothing to judge.
            if (lumas.empty()) continue;
            // The middle value stands for the background, as the glyphs are expected to cover less
            // than half of the rectangle. nth_element puts just that one value in its place, which
            // is cheaper than a full sort.
            std::vector<int> sorted = lumas;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            const int background = sorted[sorted.size() / 2];
            // Ink is what lies more than 70 from the background, lighter or darker, so light text
            // on dark and dark text on light are both served: on a background of 30, a pixel of
            // 200 counts and one of 90 does not.
            const int ink = static_cast<int>(std::count_if(lumas.begin(), lumas.end(),
                                                           [&](int l) { return std::abs(l - background) > 70; }));
            // More than a fiftieth of the pixels has to be ink: a text of 100 by 20 pixels has
            // 2000 and needs at least 41.
            EXPECT_GT(ink, static_cast<int>(lumas.size()) / 50)
                << "the text \"" << label->text() << "\" of " << Describe(d) << " does not stand out (background luma "
                << background << ")";
        }
        // Callers compare this with a least number of texts, so that a panel that shows hardly
        // anything does not pass for a good one.
        return texts;
    }

    // The visible, clipped rectangle of the object itself. Gives nothing if the object draws no
    // graphic of its own or is hidden.
    std::optional<Rect> RectOf(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        for (const Drawn& d : Visible(testing_support::UiDriver::PathOf(go)))
            if (d.visit.gameObject == go) return d.screen;
        return std::nullopt;
    }

    // The node's notify pulse shows in gold around it: the picture with it against the one once it is
    // taken away.
    void ExpectGoldPulse(StarNode* node, const std::string& what) {
        // Taken before the pulse is switched off; the node is left without its notify mark
        // afterwards. Anything else that moves around the node between the two pictures would be
        // counted as pulse, so callers clear away the rest first.
        auto with = PixelImage::Load(Screenshot(what + "_with"));
        node->SetNotify(false);
        Frames(2);
        auto without = PixelImage::Load(Screenshot(what + "_without"));
        ASSERT_TRUE(with && without);
        // 360 world units in pixels, at 6400 units to the window's height: 60.75 in a window 1080
        // high and 43.2 in one 768 high.
        const float half = 360.0f * static_cast<float>(GetParam().height) / 6400.0f;
        const ParticleMarks marks =
            MarksAround(*with, *without, Camera::main()->WorldToScreenPoint(node->transform()->position()), half);
        // The square has 4 * half * half pixels, so this asks for about a fortieth of it: more
        // than 369 changed pixels at a height of 1080.
        EXPECT_GT(marks.changed, static_cast<int>(half * half) / 10) << "the notify pulse shows around the node";
        EXPECT_GT(marks.r, marks.b) << "in gold";
    }

    // The first node in the map's order that has this status and a battle, or null if there is
    // none; callers check for that.
    static StarNode* NodeIn(EStarNodeStatus status) {
        StarNode* found = nullptr;
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            if (!found && n->Status == status && n->IsHaveBattle()) found = n;
        });
        return found;
    }

    std::unique_ptr<SdlBackend> m_window;
    // Grows from the first scene load on and is not emptied between checks, so each CheckScreen
    // also reports what went wrong earlier in the test.
    std::vector<std::string> m_pictureLines;
    testing_support::UiDriver ui;
};

TEST_P(StarMapLooks, TheNodeIconsAndTheBannerShowOnTheMap) {
    StarNode* start = NodeIn(EStarNodeStatus::Exposed);
    ASSERT_TRUE(start);
    start->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
    start->BuildStructure("main_structure_1", false, false, true);
    Frames(30);
    // The slash keeps the node detail panel, whose name begins the same way, out of this check.
    EXPECT_GT(CheckScreen("PanelStarNode/", "icons"), 0) << "the icons show no names";
    EXPECT_GT(CheckScreen("PanelBanner/", "banner"), 0) << "the banner shows no counts";
    EXPECT_EQ(ui.Text("PanelBanner/Node/ResourceArea/MoneyContent/Content/GlobalMoneyIcon/Count"), "150");
}

TEST_P(StarMapLooks, TheNodePanelOfAnExposedNodeFitsTheScreen) {
    StarNode* node = NodeIn(EStarNodeStatus::Exposed);
    ASSERT_TRUE(node && node->Icon);
    ASSERT_TRUE(ui.Click(node->Icon->Btn->gameObject()));
    Frames(60);
    GameObject* info = ui.Find("PanelStarNodeDetail/Info");
    ASSERT_TRUE(info);
    // The background picture stands for the panel's frame; its rectangle limits the check below.
    auto area = RectOf(info->transform()->Find("BG")->gameObject());
    ASSERT_TRUE(area);
    const Rect window{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    EXPECT_TRUE(Inside(*area, window)) << "the panel is cut";
    // The area reaches 340 pixels further left than the background, for what the panel shows
    // beside its frame. Those parts are still held to the window by the other check.
    EXPECT_GT(CheckScreen("PanelStarNodeDetail/Info/", "exposed", Rect::MinMaxRect(area->xMin() - 340, area->yMin(),
                                                                                  area->xMax(), area->yMax())),
              3);
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/Buttons/BtnExplore"));
}

TEST_P(StarMapLooks, TheNodePanelOfAnExploredNodeShowsItsStructuresAndCosts) {
    StarNode* node = NodeIn(EStarNodeStatus::Exposed);
    ASSERT_TRUE(node && node->Icon);
    // The node becomes explored before the click, so the panel opens for an explored node from the
    // start.
    node->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
    Frames(2);
    ASSERT_TRUE(ui.Click(node->Icon->Btn->gameObject()));
    Frames(60);
    GameObject* info = ui.Find("PanelStarNodeDetail/Info");
    ASSERT_TRUE(info);
    auto area = RectOf(info->transform()->Find("BG")->gameObject());
    ASSERT_TRUE(area);
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/StructureListArea"));
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/StructureInfoArea/StructureInfo/Cost"));
    // Asks for at least nine texts, against four for an exposed node, as the list of structures
    // and the costs add theirs.
    EXPECT_GT(CheckScreen("PanelStarNodeDetail/Info/", "explored",
                          Rect::MinMaxRect(area->xMin() - 340, area->yMin(), area->xMax(), area->yMax())),
              8);
}

TEST_P(StarMapLooks, AnAwakeEventsCompletionPanelAndTheListFitTheScreen) {
    auto& strategy = StrategyManager::Instance();
    strategy.CompleteAwakeEvent("main_tech_awake_1", true, false, true);
    strategy.CompleteAwakeEvent("main_tech_awake_3", true, false, false);
    Frames(30);
    ASSERT_TRUE(ui.IsVisible("UIAnotherAwakeEventComplete/Mask"));
    EXPECT_GT(CheckScreen("UIAnotherAwakeEventComplete/Title/", "completion"), 3);
    // A left click beside the frame flies it into the list.
    ui.MoveTo(Vector2{6, 6});
    ui.Press(0);
    ui.Release(0);
    Frames(20);
    EXPECT_FALSE(ui.IsVisible("UIAnotherAwakeEventComplete/Title"));
    EXPECT_EQ(CheckScreen("UIAwakeEventDisplay/", "list"), 3) << "the heading and two entries";
    EXPECT_EQ(ui.Text("UIAwakeEventDisplay/Title"), "Awakened threats");
}

TEST_P(StarMapLooks, ANodeWithAnAwakeEventShowsItsMark) {
    StarNode* node = NodeIn(EStarNodeStatus::Exposed);
    ASSERT_TRUE(node && node->Icon);
    node->TriggerAwakeEvent("main_tech_awake_2");
    Frames(30);
    EXPECT_GT(CheckScreen("PanelStarNode/", "awake_mark"), 0);
    ASSERT_TRUE(ui.Click(node->Icon->Btn->gameObject()));
    Frames(60);
    GameObject* info = ui.Find("PanelStarNodeDetail/Info");
    ASSERT_TRUE(info);
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/AwakeEventArea"));
    // The expected name comes from the text table under the key of the event triggered above, so
    // this checks that the panel names the right event.
    EXPECT_EQ(ui.Text("PanelStarNodeDetail/Info/AwakeEventArea/AwakeEventName"),
              TranslatedString::Get("Tech|main_tech_awake_2_Name")->ToString());
    auto area = RectOf(info->transform()->Find("BG")->gameObject());
    ASSERT_TRUE(area);
    // Not widened to the left this time: the event area has to lie within the background itself.
    EXPECT_GT(CheckScreen("PanelStarNodeDetail/Info/AwakeEventArea/", "awake_panel",
                          Rect::MinMaxRect(area->xMin(), area->yMin(), area->xMax(), area->yMax())),
              2);
}

TEST_P(StarMapLooks, EachNodeStateShowsItsParticlesInItsOwnColour) {
    // A row sets one look on a node. The loop below runs the row, measures the particles and
    // brings the node back to hidden, so the rows do not build on each other.
    struct StateCase {
        const char* name;
        std::function<void(StarNode*)> set;
        char dominant;  // the channel the state's look leans to
    };
    const std::vector<StateCase> states = {
        {"explored", [](StarNode* n) { n->SetStatus(EStarNodeStatus::Explored, false, false, false, true); }, 'r'},
        {"exposed", [](StarNode* n) { n->SetStatus(EStarNodeStatus::Exposed, false, false, false, true); }, 'b'},
        {"locked", [](StarNode* n) {
             n->SetStatus(EStarNodeStatus::Exposed, false, false, false, true);
             n->SetLocked(true);
         }, 'r'},
        {"awake", [](StarNode* n) {
             n->SetStatus(EStarNodeStatus::Explored, false, false, false, true);
             n->TriggerAwakeEvent("main_tech_awake_2");
         }, 'r'},
        // A clue event on an exposed node: green sparks over the exposure's cyan.
        {"clue", [](StarNode* n) {
             // The event gets its type and is put on the node before SetStatus, so that the status
             // change already finds it there.
             auto clue = ConfigManager::Instance().GetConfig<ConfigEvent>()->GetItem("main_event_vanilla_1");
             clue->Type = MyString::From("Clue");
             n->EventID = clue->ID;
             n->SetStatus(EStarNodeStatus::Exposed, false, false, false, true);
         }, 'g'},
        {"centre", [](StarNode* n) { n->SetStatus(EStarNodeStatus::Exposed, false, false, false, true); }, 'b'},
    };
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    for (const StateCase& c : states) {
        SCOPED_TRACE(c.name);
        const bool centre = std::string(c.name) == "centre";
        StarNode* node = nullptr;
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            if (node) return;
            // The centre row takes the boss node. The others want a node without an event, outside
            // the centre area, so that its look comes from the row alone; as each pass clears its
            // node, the same one can serve again.
            if (centre ? n->IsBossStarNode() : !n->IsInCenterArea() && !n->IsHaveEvent() && !n->IsBossStarNode()) node = n;
        });
        ASSERT_TRUE(node);
        c.set(node);
        // The map's own screens stand aside so that only the scene shows at the node.
        if (platform::UIView* panel = UIManager::Instance().GetPanel("PanelStarNode")) panel->gameObject()->SetActive(false);
        // Time for the particle systems to fill up before the picture is taken.
        Frames(90);
        const Vector3 at = camera->WorldToScreenPoint(node->transform()->position());
        const float half = 360.0f * static_cast<float>(GetParam().height) / 6400.0f;
        auto with = PixelImage::Load(Screenshot(std::string(c.name) + "_with"));
        std::vector<GameObject*> parts;
        // The particle objects are switched off rather than the status changed, so that the star
        // and its links stay in both pictures. Only those that were active are noted, and only
        // they are switched on again.
        for (ParticleSystem* p : {node->NormalGlowParticle, node->AnimParticle, node->LockAnimParticle,
                                  node->NonBattleClueEventParticle, node->BattleClueEventParticle,
                                  node->OpportunityParticle, node->AwakeEventParticle, node->CenterShockwaveParticle})
            if (p && p->gameObject()->activeSelf()) {
                parts.push_back(p->gameObject());
                p->gameObject()->SetActive(false);
            }
        Frames(2);
        auto without = PixelImage::Load(Screenshot(std::string(c.name) + "_without"));
        for (GameObject* go : parts) go->SetActive(true);
        if (platform::UIView* panel = UIManager::Instance().GetPanel("PanelStarNode")) panel->gameObject()->SetActive(true);
        ASSERT_TRUE(with && without);
        const ParticleMarks marks = MarksAround(*with, *without, at, half);
        EXPECT_GT(marks.changed, static_cast<int>(half * half) / 10) << "the state's particles show around the node";
        // Without changed pixels all sums are 0, and 0 > 0 would merely add a second failure to
        // the one above.
        if (marks.changed > 0) {
            const float top = c.dominant == 'r' ? marks.r : c.dominant == 'g' ? marks.g : marks.b;
            // Red is held against blue, and both green and blue against red. For the clue row,
            // sums of r 9000, g 14000 and b 15000 pass, since the cyan beneath the sparks brings
            // blue of its own.
            const float other = c.dominant == 'r' ? marks.b : marks.r;
            EXPECT_GT(top, other) << "the look leans to its colour";
        }
        // Undoes whatever any of the rows may have set. The awake event's id is cleared directly
        // in the field, so its particles are updated by hand afterwards.
        node->SetLocked(false);
        node->EventID.clear();
        node->AwakeEventTechID.clear();
        node->UpdateAwakeEventParticle();
        node->SetStatus(EStarNodeStatus::Hidden, false, false, false, true);
        Frames(2);
        // Only two frames have passed since the node was hidden, so the particles have to be
        // removed at once, not left to live out their time.
        for (ParticleSystem* p : {node->NormalGlowParticle, node->AnimParticle, node->LockAnimParticle})
            EXPECT_EQ(p->particleCount(), 0) << "a hidden node shows no state particles";
    }
    // The notify loop of a node that asks to be looked at: a golden pulse, gone when it is taken away.
    StarNode* node = nullptr;
    // Picked by the same rule as above, so no event look mixes with the pulse.
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (!node && !n->IsInCenterArea() && !n->IsHaveEvent() && !n->IsBossStarNode()) node = n;
    });
    ASSERT_TRUE(node);
    node->SetStatus(EStarNodeStatus::Exposed, false, false, false, true);
    if (platform::UIView* panel = UIManager::Instance().GetPanel("PanelStarNode")) panel->gameObject()->SetActive(false);
    node->SetNotify(true);
    ASSERT_TRUE(node->NotifyVFX) << "the node row names its notify look";
    // Lets the pulse develop; ExpectGoldPulse takes the first picture and then ends the pulse
    // itself.
    Frames(60);
    ExpectGoldPulse(node, "notify");
}

// A power station sends a gold bolt along each link to the nodes around it that the player has seen,
// turned along its lane and between the two stars while it flies.
TEST_P(StarMapLooks, APowerStationSendsBoltsAlongItsLinksToTheNodesItSees) {
    StarNode* start = NodeIn(EStarNodeStatus::Exposed);
    ASSERT_TRUE(start);
    start->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
    start->BuildStructure("main_structure_1", false, false, true);
    ASSERT_TRUE(start->SeqShootIcon.IsActive()) << "the power station's row names a shoot icon";
    // Gathered after the start node has been explored, so that the list goes by the statuses the
    // station now finds around it.
    std::vector<StarNode*> seen;
    for (StarNode* linked : start->GetLinkedStarNodes())
        if (linked->Status != EStarNodeStatus::Hidden) seen.push_back(linked);
    ASSERT_FALSE(seen.empty());
    // Halfway through the first flight: the wait of the period, then half the move.
    Frames(90 + 27);
    // From here to the screenshot no frame may run, or the bolts would leave the rectangles read
    // now.
    Canvas::ForceUpdateCanvases();
    std::vector<Drawn> bolts = Visible("PanelStarNode/ShooIconContent/");
    ASSERT_EQ(bolts.size(), seen.size()) << "one bolt for every neighbour in sight";
    auto img = PixelImage::Load(Screenshot("bolts"));
    GameObject* content = ui.Find("PanelStarNode/ShooIconContent");
    ASSERT_TRUE(content);
    // Hides all bolts at once for the second picture. The frame that follows does not matter to
    // the rectangles, which belong to the first picture.
    content->SetActive(false);
    Frames(1);
    auto bare = PixelImage::Load(Screenshot("bolts_without"));
    content->SetActive(true);
    ASSERT_TRUE(img && bare);
    Camera* camera = Camera::main();
    const Vector3 from = camera->WorldToScreenPoint(start->transform()->position());
    for (const Drawn& bolt : bolts) {
        const auto* image = dynamic_cast<const Image*>(bolt.visit.graphic);
        ASSERT_TRUE(image && image->hasSprite()) << Describe(bolt);
        EXPECT_TRUE(image->sprite().ends_with("ui/shoot_power.png")) << image->sprite();
        EXPECT_NE(SdlDrawResources::PictureFile(image->sprite()), "") << "the bolt's picture is made";
        const Vector2 mid = bolt.screen.center();
        // The bolt's middle has to lie in the box between the two stars, widened by 12 pixels
        // because a level or upright lane would give a box without thickness, and more than 8
        // pixels from either star. With stars at (500, 400) and (620, 400), (560, 400) passes
        // while (505, 400) is still at the start.
        const bool onALane = std::any_of(seen.begin(), seen.end(), [&](StarNode* n) {
            const Vector3 to = camera->WorldToScreenPoint(n->transform()->position());
            return mid.x >= std::min(from.x, to.x) - 12 && mid.x <= std::max(from.x, to.x) + 12 &&
                   mid.y >= std::min(from.y, to.y) - 12 && mid.y <= std::max(from.y, to.y) + 12 &&
                   Vector2::Distance(mid, {from.x, from.y}) > 8 && Vector2::Distance(mid, {to.x, to.y}) > 8;
        });
        EXPECT_TRUE(onALane) << Describe(bolt) << " flies off every lane";
        // What the bolt itself adds over the lane and the stars: gold and a white glyph.
        int changed = 0, gold = 0;
        for (int y = static_cast<int>(bolt.screen.yMin()); y < static_cast<int>(bolt.screen.yMax()); ++y)
            for (int x = static_cast<int>(bolt.screen.xMin()); x < static_cast<int>(bolt.screen.xMax()); ++x) {
                if (x < 0 || y < 0 || x >= img->width() || y >= img->height()) continue;
                const Color32 c = img->At(x, img->height() - 1 - y), q = bare->At(x, bare->height() - 1 - y);
                if (std::abs(c.r - q.r) + std::abs(c.g - q.g) + std::abs(c.b - q.b) < 30) continue;
                ++changed;
                // (230, 180, 60) counts as gold. The white glyph does not, because of its blue, so
                // only a quarter of the changed pixels has to be gold.
                gold += c.r > 170 && c.g > 130 && c.b < 150 ? 1 : 0;
            }
        // The least size grows with the window: 16 pixels at a height of 1080, so more than 256
        // changed pixels, and about 11.4 at 768, so more than 129.
        const float size = 16.0f * static_cast<float>(GetParam().height) / 1080.0f;
        EXPECT_GT(changed, static_cast<int>(size * size)) << Describe(bolt) << " is too small to see";
        EXPECT_GT(gold, changed / 4) << Describe(bolt) << " is not gold";
    }
}

// Opening the centre of the shipped chapter sends a violet wave from the map's middle across the stars
// around it, and the centre asks to be looked at.
TEST_P(StarMapLooks, OpeningTheCentreSendsAWaveAcrossTheMap) {
    auto& vfx = VFXManager::Instance();
    StarNode* boss = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (n->IsBossStarNode()) boss = n;
    });
    ASSERT_TRUE(boss);
    // The panel's icons would otherwise lie over the map in the pictures.
    if (platform::UIView* panel = UIManager::Instance().GetPanel("PanelStarNode")) panel->gameObject()->SetActive(false);
    StarNodeManager::Instance().ExposeCenterAreaNodes(0.5f);
    Frames(30 + 50);
    ASSERT_FALSE(vfx.PlayedOneShotVFXs.empty());
    EXPECT_EQ(vfx.PlayedOneShotVFXs.back().ID, "main_vfx_center_exposed");
    EXPECT_TRUE(boss->NotifyVFX) << "the centre asks to be looked at";
    GameObject* wave = nullptr;
    // Found by a part of its name among the active children of the effects layer; if several
    // match, the last one is taken.
    for (Transform* child : MainScene::Instance()->StrategyVFXLayer.Get()->transform()->children())
        if (child->gameObject()->activeInHierarchy() && child->gameObject()->name().find("StarMapCenterWave") != std::string::npos)
            wave = child->gameObject();
    ASSERT_TRUE(wave) << "the wave is out on the map";
    auto with = PixelImage::Load(Screenshot("wave_with"));
    wave->SetActive(false);
    Frames(1);
    auto without = PixelImage::Load(Screenshot("wave_without"));
    wave->SetActive(true);
    ASSERT_TRUE(with && without);
    // The wave starts from the middle of the map, the world's origin, so distances are measured
    // from that point on the screen.
    const Vector3 origin = Camera::main()->WorldToScreenPoint(Vector3::zero());
    int changed = 0;
    float r = 0, g = 0, b = 0, far = 0;
    // Compares the whole picture, since the wave spreads beyond any one node. Whatever else
    // changes between the two pictures is counted as wave.
    for (int y = 0; y < with->height(); ++y)
        for (int x = 0; x < with->width(); ++x) {
            const Color32 p = with->At(x, with->height() - 1 - y), q = without->At(x, without->height() - 1 - y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 30) continue;
            ++changed;
            r += p.r;
            g += p.g;
            b += p.b;
            // Keeps the distance of the farthest changed pixel, so a single pixel is enough to set
            // it. x and y count from the bottom left, like origin.
            far = std::max(far, Vector2::Distance({static_cast<float>(x), static_cast<float>(y)}, {origin.x, origin.y}));
        }
    // A star is about 10 pixels across at these sizes: the wave reaches past the stars around the centre.
    const float star = 120.0f * static_cast<float>(GetParam().height) / 6400.0f;
    EXPECT_GT(changed, 2000) << "the wave shows on the map";
    // Eight times 120 world units: 162 pixels at a window height of 1080 and 115.2 at 768.
    EXPECT_GT(far, 8 * star) << "the wave stays at the size of a star";
    EXPECT_LT(far, static_cast<float>(GetParam().height)) << "the wave is drawn far larger than the map";
    // Violet here means that blue and red both outweigh green over all changed pixels.
    EXPECT_GT(b, g) << "in violet";
    EXPECT_GT(r, g) << "in violet";
    // Once it has run out the wave is gone, and the centre's star keeps its golden pulse.
    Frames(120);
    // The pointer is used after the wave has run out, so the object has to be put to sleep, not
    // destroyed, when the effect ends.
    EXPECT_FALSE(wave->activeInHierarchy()) << "the wave ends";
    // The star's own state particles stand aside, so that only the pulse differs between the pictures.
    for (ParticleSystem* p : {boss->AnimParticle, boss->LockAnimParticle, boss->CenterShockwaveParticle})
        p->gameObject()->SetActive(false);
    Frames(2);
    ExpectGoldPulse(boss, "centre_notify");
}

// A node whose battle mixes several stages tells the player so in its panel.
TEST_P(StarMapLooks, AMixedBattleNodeNamesTheMixedSectorInItsPanel) {
    StarNode* mixed = nullptr;
    // Maps are random, so up to 20 are built until one holds a mixed battle. The fixed seeds make
    // each run build the same maps in the same order.
    for (uint32_t seed = 1; seed <= 20 && !mixed; ++seed) {
        Random::InitState(seed);
        // Clears the last map before the next is built. The loop stops as soon as a node is found,
        // so mixed points into the map that stays.
        StarNodeManager::Instance().ClearStarNodes();
        bool done = false;
        StarNodeManager::Instance().InitStarNodes("main_galaxy_1", true, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 3000));
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            // More than one stage id is what makes a battle mixed.
            if (!mixed && n->IsHaveBattle() && n->StageIDs.size() > 1) mixed = n;
        });
    }
    ASSERT_TRUE(mixed) << "twenty maps of the first chapter hold no mixed battle";
    mixed->SetStatus(EStarNodeStatus::Exposed, false, false, false, false);
    Frames(30);
    ASSERT_TRUE(mixed->Icon);
    ASSERT_TRUE(ui.Click(mixed->Icon->Btn->gameObject()));
    Frames(60);
    GameObject* info = ui.Find("PanelStarNodeDetail/Info");
    ASSERT_TRUE(info);
    std::string desc;
    // Finds the description by its wording instead of its path. If no label holds the phrase, desc
    // stays empty and both checks below fail.
    for (const Drawn& d : Visible("PanelStarNodeDetail/Info/"))
        if (const auto* label = dynamic_cast<const Label*>(d.visit.graphic))
            if (label->text().find(TranslatedString::Get("Menu|Find_Enemy_Force")->ToString()) != std::string::npos)
                desc = label->text();
    EXPECT_NE(desc.find(TranslatedString::Get("GlobalSetting|HybridStageName")->ToString()), std::string::npos) << desc;
    EXPECT_NE(desc.find(TranslatedString::Get("Stage|Stage_Insane")->ToString()), std::string::npos) << desc;
    auto area = RectOf(info->transform()->Find("BG")->gameObject());
    ASSERT_TRUE(area);
    EXPECT_GT(CheckScreen("PanelStarNodeDetail/Info/", "mixed", Rect::MinMaxRect(area->xMin() - 340, area->yMin(),
                                                                                 area->xMax(), area->yMax())),
              3);
}

// Every test runs once in a wide 16:9 window and once in a 4:3 one, so the layout is tried at two
// shapes as well as two sizes. The size becomes part of the test's name, as in 1920x1080.
INSTANTIATE_TEST_SUITE_P(StarMap, StarMapLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
