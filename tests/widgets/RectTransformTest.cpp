/*
 * Checks where rectangles land on the screen as anchors, offsets, pivot, size, scale, rotation or
 * parent change. Each test builds a small tree under the fixture's canvas, then reads back screen
 * rectangles, corners or anchored positions. New objects start with anchors and pivot at the
 * centre, so an untouched panel sits around (960, 540) on the default screen.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/CanvasScaler.h"

using namespace platform;

namespace {
class RectTransformTest : public UiFixture {};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
    ExpectRect(ScreenRect(canvas), 0, 0, 1920, 1080);
    Screen::SetWindowSize(1280, 720);
    // Updates the canvas at once, so the new window size can be read without running a frame.
    Canvas::ForceUpdateCanvases();
    ExpectRect(ScreenRect(canvas), 0, 0, 1280, 720);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    auto* panel = UIFactory::CreateObject("Panel", canvas->transform());
    panel->SetSizeDelta({400, 200});  // centred on the screen
    // Half the size is taken off the screen's centre: 960 - 200 and 540 - 100.
    ExpectRect(panel->GetScreenRect(), 760, 440, 400, 200);

    auto* child = UIFactory::CreateObject("Child", panel->transform());
    // Stretched across the top half with 10 units inset on each side.
    child->SetAnchors({0, 0.5f}, {1, 1});
    child->SetOffsetMin({10, 10});
    child->SetOffsetMax({-10, -10});
    // The anchors land at (760, 540) and (1160, 640); the offsets pull those corners in to (770,
    // 550) and (1150, 630).
    ExpectRect(child->GetScreenRect(), 770, 550, 380, 80);
    // Size delta is the size less the span between the anchors: 380 - 400 and 80 - 100.
    EXPECT_EQ(child->sizeDelta(), Vector2(-20, -20));

    // The parent grows: the stretched child follows, keeping its insets.
    panel->SetSizeDelta({600, 200});
    // The panel grows about its centre and now runs from x 660 to 1260.
    ExpectRect(child->GetScreenRect(), 670, 550, 580, 80);

    // A pivot at the top-left with the anchors on the same corner: anchored position from there.
    auto* corner = UIFactory::CreateObject("Corner", panel->transform());
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta({50, 20});
    corner->SetAnchoredPosition({5, -5});
    // The pivot sits at (660 + 5, 640 - 5), and the rectangle hangs down from it, so its bottom is
    // 635 - 20.
    ExpectRect(corner->GetScreenRect(), 665, 615, 50, 20);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdge) {
    auto* panel = UIFactory::CreateObject("Panel", canvas->transform());
    panel->SetSizeDelta({400, 200});
    auto* bar = UIFactory::CreateObject("Bar", panel->transform());
    bar->SetAnchors({0, 0}, {1, 0});
    // The anchors span the panel's full width of 400, so a width of 300 has to be stored as a
    // delta of -100.
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(bar->rect().width, 300);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, -100);
    // The inset counts down from the panel's top edge at 640, although the bar was anchored to the
    // bottom until now.
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 30);
    Rect r = bar->GetScreenRect();
    EXPECT_FLOAT_EQ(r.yMax(), 640 - 15);
    EXPECT_FLOAT_EQ(r.height, 30);
}

TEST_F(RectTransformTest, MovesThroughTheTransformShowInTheAnchoredPosition) {
    auto* panel = UIFactory::CreateObject("Panel", canvas->transform());
    panel->SetAnchoredPosition({10, 20});
    panel->transform()->SetPosition(panel->transform()->position() + Vector3{5, -5, 0});
    EXPECT_EQ(panel->anchoredPosition(), Vector2(15, 15));
    // Reparenting with the world position kept keeps it on the screen.
    auto* other = UIFactory::CreateObject("Other", canvas->transform());
    other->SetAnchoredPosition({-300, 0});
    Rect before = panel->GetScreenRect();
    panel->transform()->SetParent(other->transform(), true);
    EXPECT_EQ(panel->GetScreenRect(), before);
    // The panel's centre stays at x 975 while the new parent's centre is at 660, which leaves 315
    // between them.
    EXPECT_EQ(panel->anchoredPosition(), Vector2(315, 15));
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    auto* panel = UIFactory::CreateObject("Panel", canvas->transform());
    panel->SetSizeDelta({100, 50});
    panel->transform()->SetLocalScale({2, 2, 1});
    // Scaling works about the central pivot, so the rectangle grows equally on both sides.
    ExpectRect(panel->GetScreenRect(), 860, 490, 200, 100);
    panel->transform()->SetLocalEulerAngles({0, 0, 90});
    Vector3 c[4];
    // Before the turn this corner lies at (-100, -50) from the centre; a quarter turn
    // anticlockwise takes it to (50, -100).
    panel->GetWorldCorners(c);
    // Bottom-left corner turned a quarter round the centre.
    EXPECT_NEAR(c[0].x, 1010, 1e-2f);
    EXPECT_NEAR(c[0].y, 440, 1e-2f);
}

TEST_F(RectTransformTest, ScreenPointsInsideAndLocalPoints) {
    auto* panel = UIFactory::CreateObject("Panel", canvas->transform());
    panel->SetSizeDelta({100, 100});
    // The turned square reaches 70.7 along the axes but only 50 along the screen's diagonals,
    // where the point (48, 48) from the centre is 67.9 away.
    panel->transform()->SetLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(panel->ContainsScreenPoint({960, 540}));
    // A corner of the unrotated square lies outside the rotated one.
    EXPECT_FALSE(panel->ContainsScreenPoint({1008, 588}));
    EXPECT_TRUE(panel->ContainsScreenPoint({960, 605}));  // along the diagonal, within 70.7
    Vector2 local;
    ASSERT_TRUE(panel->ScreenPointToLocalPoint({960, 540}, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(RectTransformTest, ScalerFollowsTheScreenHeight) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(1);
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    Screen::SetWindowSize(1280, 720);
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    // The canvas is still 1080 units high, drawn on 720 pixels.
    EXPECT_NEAR(canvas->rectTransform()->rect().height, 1080, 1e-2f);
    auto* panel = UIFactory::CreateObject("Panel", canvas->transform());
    panel->SetSizeDelta({300, 300});
    // 300 canvas units times the factor of 2/3 gives 200 pixels.
    EXPECT_NEAR(panel->GetScreenRect().height, 200, 1e-2f);
}
