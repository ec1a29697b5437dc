// A new run's star map on the shipped galaxies, drawn offscreen at the window sizes players use in
// both languages: the stars' names read as their own, the node panel leaves the banner's buttons in
// reach, and the map opens on the stars around the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SegmentClip.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/StarLink.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/OffscreenWindow.h"
#include "support/StarMapWindow.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"

namespace {

using platform::Rect;
using platform::Vector2;
using testing_support::UiDriver;

// One window size, language and galaxy to run the tests with. The strings are raw pointers that
// every case fills from literals; comparing one by content needs a std::string first, since == on
// the pointers would compare addresses.
struct NewRunCase {
    testing_support::WindowSize size;
    const char* language;
    const char* galaxy;
};

// Also serves as the gtest parameter name, so it must be unique per case and hold only letters,
// digits and underscores: "main_galaxy_custom_2_1024x768_en_US" passes, but a language written
// "en-US" would not.
std::string CaseName(const NewRunCase& c) {
    return fmt::format("{}_{}x{}_{}", c.galaxy, c.size.width, c.size.height, c.language);
}

class StarMapNewRunLooks : public testing_support::StarMapWindow, public ::testing::WithParamInterface<NewRunCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Runs after the base SetUp because it builds on that fixture. It can leave the map
        // closed, so the frames that follow are run only once IsOpen confirms it.
        OpenNewRun(GetParam().size, GetParam().language, GetParam().galaxy);
        if (IsOpen()) Frames(90);
    }
    // Hides the base Capture to put the case name into the picture's name, so the same step in two
    // cases does not share one name.
    platform::PixelImage Capture(const std::string& what) {
        return StarMapWindow::Capture("newrun_" + CaseName(GetParam()) + "_" + what);
    }
    // Picks stars that are not Hidden and have an icon, so callers can use Icon without a null
    // check. The list is built afresh on each call and follows status changes made in between.
    static std::vector<StarNode*> Shown() {
        return StarNodeManager::Instance().GetMatchedStarNodes(
            [](StarNode* n) { return n->Status != EStarNodeStatus::Hidden && n->Icon; });
    }
};

// Distance from a point to the nearest edge of a rectangle, 0 when the point is inside. For x 10
// to 30 and y 10 to 20, the point (33, 24) gives dx 3, dy 4 and a gap of 5.
float Gap(const Rect& r, Vector2 p) {
    const float dx = std::max({r.xMin() - p.x, 0.0f, p.x - r.xMax()});
    const float dy = std::max({r.yMin() - p.y, 0.0f, p.y - r.yMax()});
    return std::sqrt(dx * dx + dy * dy);
}

// A suite of its own for the name checks: the tests of the base fixture are not run again under
// it, and it needs its own instantiation below.
class StarMapNewRunLooksLabels : public StarMapNewRunLooks {
protected:
    // Projects the star through the main camera and drops the depth. The result is compared
    // directly with GetScreenRect rectangles, so both have to be in the same screen coordinates.
    static Vector2 OnScreen(const StarNode* n) {
        const platform::Vector3 p = platform::Camera::main()->WorldToScreenPoint(n->transform()->position());
        return {p.x, p.y};
    }
    // Every star's name: near its own star, nearer to it than to any other star, and clear of every
    // lane drawn on the map.
    void CheckNames(const std::string& what) {
        platform::Canvas::ForceUpdateCanvases();
        Capture(what);  // the picture to look at; the checks read the widgets' rectangles
        const float height = static_cast<float>(GetParam().size.height);
        std::vector<std::pair<Vector2, Vector2>> lanes;
        // A lane is taken only from its source star, so a link listed at both ends is added once.
        for (StarNode* n : Shown())
            for (StarLink* link : n->Links)
                if (link->Source == n && link->GetStatus() != EStarLinkStatus::Hidden)
                    lanes.emplace_back(OnScreen(link->Source), OnScreen(link->Target));
        int names = 0;
        for (StarNode* n : Shown()) {
            platform::Label* label = n->Icon->MiracleName;
            if (!UiDriver::IsVisible(label->gameObject()) || label->text().empty()) continue;
            ++names;
            const Rect box = platform::RectTransform::Of(label->gameObject())->GetScreenRect();
            // Measures the words themselves, since the label's box may be wider than its text. The
            // preferred width is scaled by the box's height on screen over 24: a box 48 high
            // doubles it.
            const float width = label->preferredWidth() * box.height / 24.0f;
            // Centres the measured width in the box: centre x 200 and width 60 make the text run
            // from 170 to 230.
            const Rect text{box.center().x - width / 2, box.yMin(), width, box.height};
            const Vector2 star = OnScreen(n);
            // The limit grows with the window: about 23 pixels at height 768 and 32 at 1080.
            EXPECT_LT(Gap(text, star), 0.03f * height) << "the name of node " << n->Index << " stands off its star";
            for (StarNode* other : Shown())
                if (other != n) {
                    // Strictly less, so a name that covers both its own star and another fails, as
                    // both gaps are then 0.
                    EXPECT_LT(Gap(text, star), Gap(text, OnScreen(other)))
                        << "the name of node " << n->Index << " reads as node " << other->Index << "'s";
                }
            for (const auto& [a, b] : lanes)
                EXPECT_FALSE(platform::SegmentCrossesRect(a, b, text)) << "a lane runs through the name of node " << n->Index;
        }
        // Keeps the loop from passing without having checked anything: at least two names must
        // have been visible and not empty.
        EXPECT_GT(names, 1);
    }
};

TEST_P(StarMapNewRunLooksLabels, NamesSitByTheirStarsAndOffTheLanes) {
    auto& map = StarNodeManager::Instance();
    // The start won: its lanes drawn to the stars it uncovers.
    StarNode* start = map.GetNode(0, 0);
    ASSERT_TRUE(start);
    start->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
    Frames(10);
    CheckNames("start_won");
    // A chain has room beside each star: every star but the centre won, every lane drawn.
    if (std::string(GetParam().galaxy) != "main_galaxy_custom_3") return;
    // The result is tested before use; without a centre area, every star is set to Explored.
    auto centre = map.GetCenterAreaNodes();
    map.Foreach([&](StarNode* n) {
        if (!centre || std::find(centre->begin(), centre->end(), n) == centre->end())
            n->SetStatus(EStarNodeStatus::Explored, false, false, false, true);
    });
    // A second pass, so that each link is refreshed after the stars at both its ends have their
    // final status.
    map.Foreach([](StarNode* n) { n->UpdateLinks(); });
    Frames(10);
    CheckNames("all_won");
}

// The round buttons down the right edge stay in sight and take the click while a star's panel is open.
TEST_P(StarMapNewRunLooks, TheNodePanelLeavesTheCornerButtonsInReach) {
    // Gathered before the panel opens, so a button the panel hides still counts as one that must
    // be reachable.
    std::vector<platform::GameObject*> corner;
    for (const char* name : {"BtnCheckDeck", "BtnCheckCompleteDeck", "BtnInstallAttachment"})
        if (platform::GameObject* btn = ui.Find(name); btn && UiDriver::IsVisible(btn)) corner.push_back(btn);
    ASSERT_GE(corner.size(), 2u) << "the map shows its corner buttons";
    StarNode* start = StarNodeManager::Instance().GetNode(0, 0);
    ASSERT_TRUE(start && start->Icon);
    ASSERT_TRUE(ui.Click(start->Icon->Btn->gameObject()));
    ASSERT_TRUE(ui.WaitVisible("PanelStarNodeDetail/Info/Buttons/BtnExplore"));
    Frames(90);
    platform::Canvas::ForceUpdateCanvases();
    Capture("panel");
    platform::GameObject* bg = ui.Find("PanelStarNodeDetail/Info/BG");
    ASSERT_TRUE(bg && UiDriver::IsVisible(bg));
    const Rect panel = platform::RectTransform::Of(bg)->GetScreenRect();
    for (platform::GameObject* btn : corner) {
        const Rect r = platform::RectTransform::Of(btn)->GetScreenRect();
        EXPECT_FALSE(r.Overlaps(panel)) << btn->name() << " lies under the panel";
        // The overlap test covers only the panel's background; this asks what a click at the
        // button's centre really hits, which also catches anything else lying over it.
        platform::GameObject* top = ui.ObjectAt(r.center());
        bool reached = false;
        // The hit object may be a child of the button, such as its picture, so the walk goes up
        // the parents until it meets the button or runs out. Hitting nothing leaves reached false.
        for (platform::GameObject* go = top; go && !reached; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
            reached = go == btn;
        EXPECT_TRUE(reached) << "a click on " << btn->name() << " hits " << (top ? UiDriver::PathOf(top) : "nothing");
    }
}

// A chain opens on the stars its start leads to, locked until the start is won, and the window shows
// them; the first galaxy of a new profile opens on its start alone.
TEST_P(StarMapNewRunLooks, TheMapOpensOnTheStarsAroundTheStart) {
    StarNode* start = StarNodeManager::Instance().GetNode(0, 0);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Status, EStarNodeStatus::Exposed);
    EXPECT_FALSE(start->IsLocked);
    ASSERT_EQ(start->StageIDs, std::vector<std::string>{"main_stage_near_1"});
    // Taken before the start is won below, so the pixels show the locked marks.
    const platform::PixelImage image = Capture("opening");
    const Rect window{0, 0, static_cast<float>(GetParam().size.width), static_cast<float>(GetParam().size.height)};
    const bool chain = std::string(GetParam().galaxy) == "main_galaxy_custom_3";
    std::vector<StarNode*> around = start->GetLinkedStarNodes();
    ASSERT_FALSE(around.empty());
    for (StarNode* n : around) {
        if (!chain) {
            EXPECT_EQ(n->Status, EStarNodeStatus::Hidden) << "node " << n->Index;
            continue;
        }
        EXPECT_EQ(n->Status, EStarNodeStatus::Exposed) << "node " << n->Index;
        EXPECT_TRUE(n->IsLocked) << "node " << n->Index << " is open before the start is won";
        ASSERT_TRUE(n->Icon && UiDriver::IsVisible(n->Icon->StageIcon->gameObject())) << "node " << n->Index;
        const Rect mark = platform::RectTransform::Of(n->Icon->StageIcon->gameObject())->GetScreenRect();
        EXPECT_TRUE(mark.xMin() >= 0 && mark.yMin() >= 0 && mark.xMax() <= window.xMax() && mark.yMax() <= window.yMax()) << "node " << n->Index << " is out of sight";
        int light = 0;
        for (int y = int(mark.yMin()); y < int(mark.yMax()); ++y)
            for (int x = int(mark.xMin()); x < int(mark.xMax()); ++x) {
                // Screen rectangles count y from the bottom and image rows from the top, hence the
                // flip: at height 768, y 0 reads row 767.
                const platform::Color32 c = image.At(x, image.height() - 1 - y);
                // A pixel counts as light when its channels average above 150 out of 255.
                light += (c.r + c.g + c.b) > 450 ? 1 : 0;
            }
        // More than a tenth of the mark must be light: a 40 by 40 mark needs over 160 such pixels.
        EXPECT_GT(light, int(mark.width * mark.height / 10)) << "the mark of node " << n->Index << " is not drawn";
    }
    // Searches all the map's stars, not just the shown ones, so a hidden star that is locked is
    // found too.
    const auto locked = StarNodeManager::Instance().GetMatchedStarNodes([](StarNode* n) { return n->IsLocked; });
    if (!chain) {
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(locked.empty()) << "node " << locked.front()->Index << " shows locked";
        EXPECT_EQ(Shown().size(), 1u);
    }
    // Winning the start opens them.
    start->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
    // No frames run after SetStatus, so it must expose and unlock the neighbours before it
    // returns. This holds for both galaxies, whether they began Hidden or locked.
    for (StarNode* n : around) {
        EXPECT_EQ(n->Status, EStarNodeStatus::Exposed);
        EXPECT_FALSE(n->IsLocked);
    }
}

// Each galaxy is paired with the small window in English and the large one in Chinese, not every
// combination. Both suites share the list, so a new case adds a run of all three tests.
const auto kCases = ::testing::Values(NewRunCase{{1024, 768}, "en_US", "main_galaxy_custom_2"},
                                      NewRunCase{{1920, 1080}, "zh_CN", "main_galaxy_custom_2"},
                                      NewRunCase{{1024, 768}, "en_US", "main_galaxy_custom_3"},
                                      NewRunCase{{1920, 1080}, "zh_CN", "main_galaxy_custom_3"});
INSTANTIATE_TEST_SUITE_P(Shipped, StarMapNewRunLooks, kCases, [](const auto& info) { return CaseName(info.param); });
INSTANTIATE_TEST_SUITE_P(Shipped, StarMapNewRunLooksLabels, kCases,
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
