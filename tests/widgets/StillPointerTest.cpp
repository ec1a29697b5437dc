/*
 * Checks that the hovered object is worked out afresh when the interface or the camera changes
 * under a pointer that stays put. The fixture lets the hover settle on B, then a table of changes
 * is applied one per test, and a single frame must bring the expected object. A separate test does
 * the same for a world-space canvas by changing only the camera's view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectMask2D.h"

using namespace platform;

namespace {

// The pointer rests on B, which overlaps A; each case changes the interface without moving the
// pointer, and the next frame must report what now lies under it.
class StillPointer : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        a = Box("A", 100, 100, 100, 100);
        b = Box("B", 150, 100, 100, 100);
        // A covers x 100 to 200 and B 150 to 250, so 175 is inside both; B wins as the later
        // sibling.
        Input::SetMousePosition({175, 150});
        Frames(2);
    }
    // Gives an empty string when nothing is hovered, so tests can compare names without a null
    // check.
    std::string Hovered() const {
        GameObject* go = events->hoveredObject();
        return go ? go->name() : "";
    }
    Image* a = nullptr;
    Image* b = nullptr;
};

// One row of the table: the change to make and the name of the object that must be hovered one
// frame later.
struct Change {
    const char* name;
    std::function<void(Image* a, Image* b, Canvas* canvas)> apply;
    const char* hovered;
};

class StillPointerChanges : public StillPointer, public ::testing::WithParamInterface<Change> {};

// Stands in for the fixture's Box, which the table's functions cannot call because they have no
// fixture instance.
void MakeBox(const std::string& name, Transform* parent, float x, float y) {
    auto* img = UIFactory::CreateImage(name, parent, {100, 100});
    img->rectTransform()->SetPivot({0, 0});
    img->transform()->SetPosition({x, y, 0});
}

// The functions capture nothing and get the objects as arguments, since the table exists before
// any fixture does. Positions are chosen around x 175: shrinking B to 10 wide, for example, leaves
// it ending at 160.
const Change kChanges[] = {
    {"TopObjectTurnedOff", [](Image*, Image* b, Canvas*) { b->gameObject()->SetActive(false); }, "A"},
    {"TopGraphicDisabled", [](Image*, Image* b, Canvas*) { b->SetEnabled(false); }, "A"},
    {"TopStopsTakingThePointer", [](Image*, Image* b, Canvas*) { b->SetRaycastTarget(false); }, "A"},
    {"TopMovedAway", [](Image*, Image* b, Canvas*) { b->transform()->SetPosition({400, 100, 0}); }, "A"},
    {"TopShrunk",
     [](Image*, Image* b, Canvas*) { b->rectTransform()->SetSizeDelta({10, 100}); },
     "A"},
    {"LowerBroughtToFront", [](Image* a, Image*, Canvas*) { a->transform()->SetAsLastSibling(); }, "A"},
    {"GroupStopsBlocking",
     [](Image*, Image* b, Canvas*) { b->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
     "A"},
    {"TopDestroyed", [](Image*, Image* b, Canvas*) { DestroyImmediate(b->gameObject()); }, "A"},
    {"AlphaBelowHitThreshold",
     [](Image*, Image* b, Canvas*) {
         b->SetAlpha(0.2f);
         b->SetAlphaHitTestMinimumThreshold(0.5f);
     },
     "A"},
    {"MaskClipsTheTop",
     [](Image*, Image* b, Canvas* canvas) {
         // The clip area ends at x 170, just short of the pointer. Its holder is the last sibling,
         // so B still sorts above A and only the clipping can uncover A.
         auto* holder = UIFactory::CreateObject("Clip", canvas->transform());
         holder->SetPivot({0, 0});
         holder->SetSizeDelta({20, 100});
         holder->transform()->SetPosition({150, 100, 0});
         holder->gameObject()->AddComponent<RectMask2D>();
         b->transform()->SetParent(holder->transform());
     },
     "A"},
    {"NewObjectOverThePointer",
     [](Image*, Image*, Canvas* canvas) { MakeBox("C", canvas->transform(), 170, 140); },
     "C"},
    {"CanvasSortedAbove",
     [](Image*, Image*, Canvas*) {
         Canvas* top = UIFactory::CreateCanvas("Top");
         top->SetSortingOrder(-1);
         MakeBox("T", top->transform(), 120, 120);
         // This frame settles the hover with T already in place, so the new sorting order is the
         // only change left for the next frame to notice.
         Engine::Get().Step();  // under the fixture's canvas first
         top->SetSortingOrder(5);
     },
     "T"},
};

TEST_P(StillPointerChanges, NextFrameSeesWhatLiesUnderThePointer) {
    // Without B hovered first, a case expecting A could pass with no change seen.
    ASSERT_EQ(Hovered(), "B");
    GetParam().apply(a, b, canvas);
    Frame();
    EXPECT_EQ(Hovered(), GetParam().hovered);
}

INSTANTIATE_TEST_SUITE_P(Widgets, StillPointerChanges, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A world-space canvas seen through the main camera: a narrower view brings the box under the
// pointer though no transform moved.
TEST_F(StillPointer, CameraViewChangeIsSeen) {
    GameObject* camObject = GameObject::Create("Main");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetFieldOfView(60);
    Canvas* world = UIFactory::CreateCanvas("World");
    world->SetRenderMode(RenderMode::WorldSpace);
    world->transform()->SetPosition({0, 0, 0});
    world->transform()->SetLocalScale({1, 1, 1});
    UIFactory::CreateImage("Sign", world->transform(), {2, 2});
    // The pointer is 150 pixels above the centre. At 60 degrees, from 10 units away, that is about
    // 1.6 units up, beyond the sign's half height of 1; at 20 degrees it is about 0.49, inside it.
    Input::SetMousePosition({960, 540 + 150});
    Frame();
    ASSERT_EQ(Hovered(), "");
    cam->SetFieldOfView(20);
    Frame();
    EXPECT_EQ(Hovered(), "Sign");
}

}  // namespace
