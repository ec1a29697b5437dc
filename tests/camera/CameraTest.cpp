/*
 * Checks the engine camera's conversions between world, viewport and screen space, its matrices,
 * rays, pixel rectangle and the choice of the main camera. The tests build their cameras through
 * one fixture, which first sets a 1920x1080 screen, so expected pixels such as the centre (960,
 * 540) depend on that setup. In a screen or viewport point, z is the distance along the camera's
 * forward axis in world units. Expected values come from plain trigonometry or from a conversion
 * run back the other way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Cameras : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetResolution(1920, 1080, false);
    }
    // The default tag makes the camera a candidate for Camera::main(); a test that wants one left
    // out passes another tag.
    Camera* Make(const char* name, Vector3 position, Vector3 euler, const char* tag = "MainCamera") {
        auto* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

// Half of the 60 degree field of view, so the visible half height at depth d is d * Tan30, about
// 5.77 at depth 10.
const float Tan30 = std::tan(30 * Mathf::Deg2Rad);
}  // namespace

TEST_F(Cameras, PerspectiveMapsTheAxisToTheCentreAndTheHalfAngleToTheEdges) {
    Camera* cam = Make("cam", {0, 0, 0}, {0, 0, 0});
    ASSERT_FLOAT_EQ(cam->fieldOfView(), 60);
    float aspect = 1920.0f / 1080.0f;
    EXPECT_FLOAT_EQ(cam->aspect(), aspect);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {960, 540, 10});
    // The vertical field of view reaches the top edge; the aspect widens it to the right edge.
    ExpectNear(cam->WorldToViewportPoint({0, 10 * Tan30, 10}), {0.5f, 1, 10}, 1e-5f);
    ExpectNear(cam->WorldToScreenPoint({0, 10 * Tan30, 10}), {960, 1080, 10});
    // The bottom left corner at depth 4: the half height is 4 * 0.577 = 2.31 and the half width
    // 2.31 * 1.778 = 4.11, both negative.
    ExpectNear(cam->WorldToViewportPoint({-4 * Tan30 * aspect, -4 * Tan30, 4}), {0, 0, 4}, 1e-5f);
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 1, 10}), {0, 10 * Tan30, 10});
}

TEST_F(Cameras, OrthographicSizeIsHalfTheViewHeightAtAnyDepth) {
    Camera* cam = Make("cam", {0, 0, -10}, {0, 0, 0});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    float aspect = cam->aspect();
    // The camera stands at z -10, so these points lie at depths 10 and 50. The same height of 5
    // must reach the top edge at both, which a perspective camera would not give.
    for (float z : {0.0f, 40.0f}) {
        ExpectNear(cam->WorldToViewportPoint({0, 5, z}), {0.5f, 1, z + 10}, 1e-5f);
        ExpectNear(cam->WorldToScreenPoint({5 * aspect, -5, z}), {1920, 0, z + 10});
    }
    // Depth 3 counts from the camera, so the world z is -10 + 3 = -7. Pixel (0, 1080) is the top
    // left corner, as screen y grows upwards.
    ExpectNear(cam->ScreenToWorldPoint({0, 1080, 3}), {-5 * aspect, 5, -7});
}

// Screen to world and back, for cameras placed and turned off the axes.
struct RoundTripCase {
    // The screen point holds pixels in x and y and the depth in z. The depth has to be above 0 for
    // a perspective case, since at 0 all pixels fall on the camera's own position.
    bool orthographic;
    Vector3 position, euler, screen;
};
class CameraRoundTrip : public Cameras, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTrip, ScreenWorldScreenAndViewportAgree) {
    auto c = GetParam();
    Camera* cam = Make("cam", c.position, c.euler);
    cam->SetOrthographic(c.orthographic);
    Vector3 world = cam->ScreenToWorldPoint(c.screen);
    ExpectNear(cam->WorldToScreenPoint(world), c.screen, 2e-3f);
    // The depth is measured along the camera's forward axis.
    EXPECT_NEAR(Vector3::Dot(world - c.position, cam->transform()->forward()), c.screen.z, 1e-3f);
    Vector3 viewport = cam->ScreenToViewportPoint(c.screen);
    ExpectNear(cam->ViewportToScreenPoint(viewport), c.screen);
    ExpectNear(cam->ViewportToWorldPoint(viewport), world);
    // The matrices tell the same story as the conversions.
    Vector3 ndc = (cam->projectionMatrix() * cam->worldToCameraMatrix()).MultiplyPoint(world);
    // Clip space runs from -1 to 1 where the viewport runs from 0 to 1, so pixel 960 is 0.5 in the
    // viewport and 0 here. Depth is left out because the viewport keeps it in world units.
    ExpectNear({ndc.x, ndc.y, 0}, {viewport.x * 2 - 1, viewport.y * 2 - 1, 0}, 1e-4f);
    ExpectNear(cam->cameraToWorldMatrix().MultiplyPoint(cam->worldToCameraMatrix().MultiplyPoint(world)),
               world);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTrip,
                         ::testing::Values(RoundTripCase{false, {0, 0, 0}, {0, 0, 0}, {100, 900, 5}},
                                           RoundTripCase{false, {3, 8, -6}, {40, 25, 0}, {1900, 20, 37}},
                                           RoundTripCase{false, {-2, 1, 4}, {-10, 200, 15}, {960, 540, 0.5f}},
                                           RoundTripCase{true, {0, 0, -10}, {0, 0, 0}, {10, 10, 2}},
                                           RoundTripCase{true, {5, 12, 5}, {60, -45, 0}, {1500, 300, 20}}),
                         [](const auto& info) {
                             // The name is built from projection and pixel position, and the test
                             // library demands unique names, so a new case must differ in one of
                             // these.
                             return testing_support::CaseNameOf(
                                 "{} screen {} {}", info.param.orthographic ? "Orthographic" : "Perspective",
                                 info.param.screen.x, info.param.screen.y);
                         });

TEST_F(Cameras, ProjectionPutsTheClipPlanesAtMinusOneAndOne) {
    for (bool ortho : {false, true}) {
        Camera* cam = Make("cam", {1, 2, 3}, {0, 30, 0});
        cam->SetOrthographic(ortho);
        cam->SetNearClipPlane(0.5f);
        cam->SetFarClipPlane(200);
        Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
        Vector3 fwd = cam->transform()->forward();
        // A point 0.5 ahead lies on the near plane and maps to -1; one 200 ahead lies on the far
        // plane and maps to 1.
        EXPECT_NEAR(vp.MultiplyPoint(Vector3{1, 2, 3} + fwd * 0.5f).z, -1, 1e-4f);
        EXPECT_NEAR(vp.MultiplyPoint(Vector3{1, 2, 3} + fwd * 200.0f).z, 1, 1e-3f);
    }
}

TEST_F(Cameras, RayThroughTheScreenCentreGoesAlongForward) {
    for (bool ortho : {false, true}) {
        Camera* cam = Make("cam", {4, 6, -2}, {35, -70, 0});
        cam->SetOrthographic(ortho);
        Ray ray = cam->ScreenPointToRay({960, 540, 0});
        Vector3 fwd = cam->transform()->forward();
        ExpectNear(ray.direction, fwd, 1e-5f);
        // The ray starts on the near plane, not at the camera's position.
        ExpectNear(ray.origin, Vector3{4, 6, -2} + fwd * cam->nearClipPlane());
        // Off centre, a perspective ray passes through the point at every depth.
        Ray corner = cam->ScreenPointToRay({0, 1080, 0});
        Vector3 far = cam->ScreenToWorldPoint({0, 1080, 50});
        Vector3 toFar = (far - corner.origin).Normalized();
        // Orthographic rays are parallel, so even the corner ray runs along forward. A perspective
        // ray must aim from its near plane origin at the same pixel's point at depth 50.
        ExpectNear(corner.direction, ortho ? fwd : toFar, 1e-4f);
    }
}

TEST_F(Cameras, ViewportRectAndTargetTextureSetThePixelRect) {
    Camera* cam = Make("cam", {0, 0, 0}, {0, 0, 0});
    cam->SetRect({0.5f, 0, 0.5f, 1});
    // The right half of the screen starts at pixel 960 and is 960 wide, so the view centre moves
    // to 960 + 480 = 1440.
    EXPECT_EQ(cam->pixelRect(), (Rect{960, 0, 960, 1080}));
    EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 1080.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {1440, 540, 10});
    RenderTexture target(256, 128, "minimap");
    cam->SetTargetTexture(&target);
    // The rectangle is a fraction of the current target, so it goes back to full size to cover the
    // whole 256x128 texture.
    cam->SetRect({0, 0, 1, 1});
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_EQ(cam->pixelHeight(), 128);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {128, 64, 10});
    Screen::SetResolution(800, 600, false);  // the screen no longer matters
    // 256 / 128 = 2 still comes from the texture; the new screen would give 1.33.
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
}

TEST_F(Cameras, MainIsTheFirstEnabledTaggedCamera) {
    Camera* ui = Make("ui", {}, {}, "Untagged");
    Camera* first = Make("first", {}, {});
    Camera* second = Make("second", {}, {});
    first->SetDepth(5);
    ui->SetDepth(10);
    // Depth plays no part: ui has the highest depth but lacks the tag, and first comes before
    // second by creation.
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, first, second}));
    // Ascending order: second keeps its default depth, which sorts before 5 and 10.
    EXPECT_EQ(Camera::SortedByDepth(), (std::vector<Camera*>{second, first, ui}));
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object takes its camera out just as disabling does, which leaves ui as the one
    // camera counted.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}
