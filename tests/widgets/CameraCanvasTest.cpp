#include <gtest/gtest.h>

#include <cmath>

#include "UiTestFixture.h"
#include "platform/engine/Camera.h"

using namespace platform;

namespace {

// A canvas drawn by a camera at a plane distance covers the screen just like an overlay: the same
// rectangles land on the same pixels, and ray casts go through the camera.
class CameraCanvas : public UiFixture {
protected:
    Camera* MakeCamera(bool ortho) {
        GameObject* go = GameObject::Create("UICamera");
        go->transform()->SetPosition({10, 20, -50});
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(ortho);
        cam->SetOrthographicSize(5);
        return cam;
    }
};

class CameraModes : public CameraCanvas, public ::testing::WithParamInterface<bool> {};

TEST_P(CameraModes, RectanglesLandOnTheSamePixels) {
    Camera* cam = MakeCamera(GetParam());
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(30);
    Image* box = UIFactory::CreateImage("Box", canvas->transform(), {200, 50});
    box->rectTransform()->SetAnchors({0, 0}, {0, 0});
    box->rectTransform()->SetPivot({0, 0});
    box->rectTransform()->SetAnchoredPosition({100, 100});
    Canvas::ForceUpdateCanvases();
    Rect r = ScreenRect(box);
    EXPECT_NEAR(r.x, 100, 0.05f);
    EXPECT_NEAR(r.y, 100, 0.05f);
    EXPECT_NEAR(r.width, 200, 0.05f);
    EXPECT_NEAR(r.height, 50, 0.05f);
    EXPECT_EQ(events->RaycastFirst({150, 120})->name(), "Box");
    EXPECT_EQ(events->RaycastFirst({90, 120}), nullptr);
    // The canvas plane sits at the plane distance in front of the camera.
    Vector3 centre = canvas->ScreenToCanvasWorldPoint({960, 540});
    EXPECT_NEAR(centre.z, -20, 1e-3f);
    EXPECT_NEAR(centre.x, 10, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Widgets, CameraModes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Orthographic") : std::string("Perspective");
                         });

}  // namespace

TEST_F(CameraCanvas, SceneObjectsMapOntoTheCanvas) {
    GameObject* go = GameObject::Create("Main");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* sceneCam = go->AddComponent<Camera>();
    Vector2 p;
    // Straight ahead of the main camera: the centre of the overlay canvas.
    ASSERT_TRUE(canvas->WorldToCanvasPosition({0, 0, 0}, p));
    EXPECT_NEAR(p.x, 0, 1e-2f);
    EXPECT_NEAR(p.y, 0, 1e-2f);
    Vector3 s = sceneCam->WorldToScreenPoint({1, 0, 0});
    ASSERT_TRUE(canvas->WorldToCanvasPosition({1, 0, 0}, p));
    EXPECT_NEAR(p.x, s.x - 960, 1e-2f);
    EXPECT_FALSE(canvas->WorldToCanvasPosition({0, 0, -20}, p));  // behind the camera
}
