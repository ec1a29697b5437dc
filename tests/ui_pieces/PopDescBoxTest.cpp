// Description boxes: what opens one, where it lands near the screen's edges, and following the
// mouse; and the radar chart a box can carry.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Factory.h"
#include "input/MouseManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "starmap/StarNode.h"
#include "support/UiFixture.h"
#include "ui/UIBuffDescBox.h"
#include "ui/UIPolygonDrawer.h"
#include "ui/UIPopDescBox.h"
#include "ui/UIRadarMap.h"

using testing_support::UiFixture;

using platform::Vector2;
using platform::Vector3;

namespace {
class PopDesc : public UiFixture {
protected:
    static float W() { return static_cast<float>(platform::Screen::width()); }
    static float H() { return static_cast<float>(platform::Screen::height()); }
    // The world point of the UI camera under a screen point.
    static Vector3 At(Vector2 screen) { return UIManager::Instance().ScreenPosToUICameraWorldPos(screen); }
    // Opens a box with a name and a description but no offset. The pivot says which point of the
    // box lies on the screen point: (0, 0) is its lower left corner, (0, 1) its upper left.
    UIPopDescBox* Open(Vector2 screen, float pivotX, float pivotY) {
        return UIManager::Instance().PopDescBoxAtPos(At(screen), {0, 0, 0}, "", "A long enough name",
                                                     "Some words", "", pivotX, pivotY);
    }
};

TEST_F(PopDesc, NothingToShowOpensNothing) {
    EXPECT_EQ(UIManager::Instance().PopDescBoxAtPos({}, {}, "", "", "", "", 0, 0), nullptr);
    // Has no check of its own: the call only has to accept null, which is what a caller holds
    // after an open that showed nothing.
    UIManager::Instance().HideDescBox(nullptr);
}

TEST_F(PopDesc, ABoxAtTheRightEdgeIsMovedLeftUntilItTouchesIt) {
    // The left edge is asked for 5 units from the right border. The box is more than 50 wide, so
    // over 45 units of it would lie outside if it were not moved.
    UIPopDescBox* box = Open({W() - 5, H() / 2}, 0, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent()->name(), "PanelPopDescBoxStrategy");
    // The position is measured after two frames, not right after opening.
    ui.Frames(2);
    platform::Rect r = ScreenRectOf(box);
    EXPECT_GT(r.width, 50);
    EXPECT_NEAR(r.xMax(), W(), 1.0f);
    EXPECT_NEAR(r.yMin(), H() / 2, 1.0f);  // nothing else moved
}

TEST_F(PopDesc, ABoxNearTheBottomIsMovedUp) {
    // The top edge is asked for at height 2, so nearly all of the box would hang below the screen.
    // It is lifted until its lower edge is at 0, while x stays as asked.
    UIPopDescBox* box = Open({W() / 2, 2}, 0, 1);  // hanging down from its top
    ui.Frames(2);
    platform::Rect r = ScreenRectOf(box);
    EXPECT_NEAR(r.yMin(), 0, 1.0f);
    EXPECT_NEAR(r.xMin(), W() / 2, 1.0f);
}

TEST_F(PopDesc, ShowsOnlyTheRowsItIsGivenAndFadesIn) {
    UIPopDescBox* box =
        UIManager::Instance().PopDescBoxAtPos(At({400, 400}), {}, "", "", "Only words", "", 0, 0);
    // The icon is switched off through its parent, so the check looks at the parent and not at the
    // icon.
    EXPECT_FALSE(box->Icon->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(box->Name->gameObject()->activeSelf());
    EXPECT_TRUE(box->Desc->gameObject()->activeSelf());
    EXPECT_FALSE(box->CardContainer->gameObject()->activeSelf());
    EXPECT_FALSE(box->RadarMap->gameObject()->activeSelf());
    // The box is fully transparent when it opens. Four frames, 0.2 s, are enough for the fade to
    // finish.
    EXPECT_EQ(box->Canvas->alpha(), 0);
    ui.Frames(4);
    EXPECT_FLOAT_EQ(box->Canvas->alpha(), 1);
    UIManager::Instance().HideDescBox(box);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(box->gameObject()));
}

TEST_F(PopDesc, ABoxBoundToTheMouseFollowsItAndDoesNotSlide) {
    UIPopDescBox* box = Open({400, 400}, 0, 0);
    // Bound before the first frame, so the slide has no chance to start.
    box->BindToMouse(true);
    // The mouse is put somewhere other than the opening point of (400, 400), so a left edge at 300
    // shows that the mouse decides the place.
    platform::Input::SetMousePosition({300, 300});
    ui.Frames(3);
    EXPECT_FALSE(box->SlideTweener.IsActive());
    EXPECT_NEAR(ScreenRectOf(box).xMin(), 300, 1.0f);
    platform::Input::SetMousePosition({500, 250});
    ui.Frames(2);
    EXPECT_NEAR(ScreenRectOf(box).xMin(), 500, 1.0f);
    EXPECT_NEAR(ScreenRectOf(box).yMin(), 250, 1.0f);
}

TEST_F(PopDesc, AnUnboundBoxSlidesInOnce) {
    UIPopDescBox* box = Open({400, 400}, 0, 0);
    // The slide does not start in the opening call itself, so the test waits for it and then reads
    // the starting position.
    ASSERT_TRUE(ui.WaitUntil([&] { return box->SlideTweener.IsActive(); }, "the slide starting", 5));
    // The slide moves the object with the canvas group inside the box, not the box's own
    // transform.
    auto* slid = platform::RectTransform::Of(box->Canvas->gameObject());
    float start = slid->anchoredPosition().x;
    ui.Frames(6);  // past the 0.1 s slide
    float end = slid->anchoredPosition().x;
    // The slide runs to the left: x ends 30 units lower than it began.
    EXPECT_NEAR(start - end, 30, 1.0f);
    box->Refresh(At({400, 400}), {});  // a later refresh does not slide again
    ui.Frames(6);
    EXPECT_NEAR(slid->anchoredPosition().x, end, 1e-3);
}

TEST_F(PopDesc, ARadarChartDrawsItsRingsTitlesAndProgress) {
    // Five sides and three rings, with one title and one progress value for each side.
    UIPopDescBox* box = UIManager::Instance().PopDescBoxAtPosWithRadarMap(At({400, 400}), {}, "", "Stats", "",
                                                                          5, 3, {"a", "b", "c", "d", "e"},
                                                                          {1, 0.5f, 1, 0.5f, 1}, "", 0, 0);
    UIRadarMap* radar = box->RadarMap;
    ASSERT_TRUE(radar->gameObject()->activeSelf());
    // One straight line for each of the five sides, one circle line for each of the three rings,
    // one text for each title.
    EXPECT_EQ(radar->StraightLineContent->transform()->childCount(), 5);
    EXPECT_EQ(radar->CircleLineContent->transform()->childCount(), 3);
    EXPECT_EQ(radar->TextContent->transform()->childCount(), 5);
    EXPECT_EQ(
        radar->TextContent->transform()->GetChild(2)->gameObject()->GetComponent<platform::Label>()->text(),
        "c");
    // The drawer wants one distance more than there are sides, for the corner that closes the
    // shape. Five progress values therefore become six distances.
    EXPECT_EQ(radar->Fill->VerticesDistances, (std::vector<float>{1, 0.5f, 1, 0.5f, 1, 1}));
    EXPECT_EQ(radar->Border->thickness, 2);

    platform::Log::ResetCounts();
    // Two sides do not make a polygon. The call logs one error and returns before it touches the
    // lines or the fill, so the earlier chart stays whole.
    radar->Init(2, 3, {"a", "b"}, {1, 1});
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 1);
    EXPECT_EQ(radar->StraightLineContent->transform()->childCount(), 5);  // left as it was
    EXPECT_EQ(radar->Fill->sides, 5);
}

class Polygon : public UiFixture {
protected:
    UIPolygonDrawer* Make(Vector2 size) {
        platform::Transform* panel = UIManager::Instance().GetPanel("PanelStarNode")->transform();
        auto* rect = UIPieces::Child(panel, "Polygon", size);
        return rect->gameObject()->AddComponent<UIPolygonDrawer>();
    }
    // The outer point of segment i: the second vertex of its quad.
    static Vector2 Corner(const UIPolygonDrawer* p, int i) {
        const auto& v = p->mesh().vertices();
        // Each segment has four vertices, so segment i starts at index 4 * i. For corner 2 the
        // outer point is vertex 9.
        Vector3 q = v[static_cast<size_t>(i) * 4 + 1].position;
        return {q.x, q.y};
    }
};

TEST_F(Polygon, CornersSitAtTheirFractionOfTheRadiusStartingAtOneEightyDegrees) {
    UIPolygonDrawer* p = Make({200, 200});
    // Five sides take six distances. The size of 200 gives a radius of 100, so a distance of 0.5
    // puts a corner 50 from the centre.
    p->DrawPolygon(5, {1, 0.5f, 1, 0.5f, 1, 1});
    ui.Frames(1);
    // One quad for each distance, the closing one included: 6 * 4 = 24 vertices.
    ASSERT_EQ(p->mesh().vertices().size(), 6u * 4);
    Vector2 c0 = Corner(p, 0);
    EXPECT_NEAR(c0.x, -100, 1e-3);  // radius negated: corner 0 points to 180 degrees
    EXPECT_NEAR(c0.y, 0, 1e-3);
    for (int i : {1, 3}) {
        Vector2 c = Corner(p, i);
        EXPECT_NEAR(std::sqrt(c.x * c.x + c.y * c.y), 50, 1e-3) << i;
    }
    EXPECT_NEAR(std::hypot(Corner(p, 2).x, Corner(p, 2).y), 100, 1e-3);
}

TEST_F(Polygon, AWrongNumberOfDistancesDrawsEveryCornerAtFullRadius) {
    UIPolygonDrawer* p = Make({100, 60});  // the smaller side decides the size
    // Four sides need five distances, so this list of four is ignored as a whole. Had it been
    // used, the corners would lie at 0.2 * 30 = 6 and not at 30, half of the smaller side.
    p->DrawPolygon(4, {0.2f, 0.2f, 0.2f, 0.2f});
    ui.Frames(1);
    // The loop runs up to 4 and so includes the closing corner.
    for (int i = 0; i <= 4; ++i) EXPECT_NEAR(std::hypot(Corner(p, i).x, Corner(p, i).y), 30, 1e-3) << i;
}

TEST_F(Polygon, ABandKeepsItsThicknessWithinHalfTheSize) {
    UIPolygonDrawer* p = Make({100, 100});
    p->fill = false;
    // More than half of the size of 100. Drawing cuts the field itself down to 50, at which the
    // band reaches the centre.
    p->thickness = 80;
    p->DrawPolygon(3);
    ui.Frames(1);
    EXPECT_EQ(p->thickness, 50);
    p->thickness = 10;
    // Marks the mesh as out of date after the field was changed directly. No frame runs before the
    // mesh is read.
    p->SetVerticesDirty();
    const auto& v = p->mesh().vertices();
    // Index 6 is 4 * 1 + 2, the third vertex of segment 1. With a radius of 50 and a band of 10 it
    // lies 40 from the centre.
    Vector3 inner = v[6].position;  // the inner point of segment 1
    EXPECT_NEAR(std::hypot(inner.x, inner.y), 40, 1e-3);
}
}  // namespace

namespace {
class BuffBox : public UiFixture {
protected:
    // The words and the position are set before Refresh, which is given neither and has to work
    // from what the box already holds.
    UIBuffDescBox* OpenAt(Vector2 screen) {
        platform::Transform* host = UIManager::Instance().GetPanel("PanelBuffDesc")->transform();
        platform::Transform* t = Factory::Instance().Create("BuffDescBox", host);
        auto* box = t->gameObject()->GetComponent<UIBuffDescBox>();
        box->Name->SetText("Shielded");
        box->Desc->SetText("Takes less damage for a while");
        t->SetPosition(UIManager::Instance().ScreenPosToUICameraWorldPos(screen));
        box->Refresh({0, 0, 0});
        return box;
    }
    // Measures the Group object inside the box, not the box's own object.
    static platform::Rect GroupRect(UIBuffDescBox* box) {
        return platform::RectTransform::Of(box->Group->gameObject())->GetScreenRect();
    }
};

TEST_F(BuffBox, IsMovedDownFromTheTopButNotRightFromTheLeft) {
    const float h = static_cast<float>(platform::Screen::height());
    // No frame runs between opening and measuring, so Refresh has to correct the position itself.
    // Starting 10 below the top, a box taller than 10 would stick out.
    UIBuffDescBox* top = OpenAt({400, h - 10});
    platform::Rect r = GroupRect(top);
    EXPECT_GT(r.height, 10);
    EXPECT_NEAR(r.yMax(), h, 1.0f);
    // The same box 40 units beyond the left border keeps its place: this side is not corrected.
    UIBuffDescBox* left = OpenAt({-40, 300});
    EXPECT_NEAR(GroupRect(left).xMin(), -40, 1.0f);
    EXPECT_NEAR(GroupRect(left).yMin(), 300, 1.0f);
}
}  // namespace

namespace {
class StarNodeBox : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AddTexts("Tech", {{"Awake", "Awakening"},
                          {"Awake_Desc", "Something stirs."},
                          {"Chance", "Chance"},
                          {"Chance_Desc", "A lucky find."}});
        // The key must stay letter for letter as it is here: the last line of the awake box is
        // looked up under it.
        AddTexts("Strategy", {{"Expore_This_Star_Node_To_Solve_Awake_Event", "Explore to solve"}});
        node = platform::GameObject::Create("Node")->AddComponent<StarNode>();
    }
    StarNode* node = nullptr;
};

TEST_F(StarNodeBox, OpensForAnAwakeEventOrAnOpportunityOnly) {
    // With neither id set there is nothing to tell, so the result is null.
    EXPECT_EQ(UIManager::Instance().PopDescBoxAtPosForStarNode(node), nullptr);
    node->OpportunityTechID = "tech_chance";
    UIPopDescBox* chance = UIManager::Instance().PopDescBoxAtPosForStarNode(node);
    ASSERT_NE(chance, nullptr);
    EXPECT_EQ(chance->transform()->parent()->name(), "PanelStarNodePop");
    EXPECT_EQ(chance->Name->text(), "Chance");
    EXPECT_EQ(chance->Desc->text(), "A lucky find.");
    // The opportunity id is still set, so this also decides between the two: the awake event wins.
    node->AwakeEventTechID = "tech_awake";  // an awake event comes first
    UIPopDescBox* awake = UIManager::Instance().PopDescBoxAtPosForStarNode(node);
    EXPECT_EQ(awake->Name->text(), "Awakening");
    // An awake event adds a blank line and a small grey hint below the description. The
    // opportunity box above shows its description alone.
    EXPECT_EQ(awake->Desc->text(),
              "Something stirs.\n\n<size=0.8em><align=right><color=#808080FF>Explore to solve</color>");
}
}  // namespace
