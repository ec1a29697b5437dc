// Beams in the window, drawn offscreen and read back from a PNG: a straight ray beam and a curved
// link beam show their tints along their curves and nothing beside them, a beam faded to black is
// gone, and lightning bolts show as bright jagged lines between their points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/vfx/BezierRayMesh.h"
#include "platform/vfx/LightningBoltPath.h"
#include "support/OffscreenWindow.h"
#include "support/WorldFixture.h"

namespace beam_looks {

using namespace platform;

constexpr int ImageWidth = 320, ImageHeight = 240;
constexpr float UnitPixels = ImageHeight / 10.0f;  // an orthographic size of 5 over 240 rows
constexpr Color Night{0.02f, 0.02f, 0.05f, 1};
constexpr Color RayCyan{0.2f, 0.85f, 1, 1};
constexpr Color LinkGreen{0.4f, 1, 0.5f, 1};

struct At {
    int x, y;
};
At OnGround(Vector3 p) {
    return {static_cast<int>(std::lround(ImageWidth / 2.0f + p.x * UnitPixels)),
            static_cast<int>(std::lround(ImageHeight / 2.0f - p.z * UnitPixels))};
}

::testing::AssertionResult Close(const PixelImage& img, At p, Color expected, int tolerance = 12) {
    Color32 got = img.At(p.x, p.y), want = Color32::From(expected);
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.x << "," << p.y << ") is " << int(got.r) << ","
                                         << int(got.g) << "," << int(got.b) << ", expected " << int(want.r) << ","
                                         << int(want.g) << "," << int(want.b);
}

class BeamLooks : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(ImageWidth, ImageHeight, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        Engine::Get().SetBackend(m_window.get());
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 10, 0});
        go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(Night);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }

    // A glow ray and a core ray, as the beam templates have them, tinted and laid along the curve.
    BezierRayMesh* Beam(const char* name, Color tint, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
        GameObject* go = GameObject::Create(name);
        auto* mesh = go->AddComponent<BezierRayMesh>();
        Material glow("RayAdditive", "RayGlow");
        glow.SetRenderQueue(3000);
        glow.SetColor(Color{1, 1, 1, 0.35f});
        Material core("RayAdditive", "RayCore");
        core.SetRenderQueue(3000);
        mesh->AddRay(glow, 0.6f);
        mesh->AddRay(core, 0.6f).Renderer->SetWidthCurve(AnimationCurve::Constant(0.4f));
        for (auto& ray : mesh->Rays) ray.material()->SetColor(BezierRayMesh::TintColorProperty, tint);
        mesh->SetPoints(p0, p1, p2, p3);
        mesh->Rebuild();
        return mesh;
    }

    PixelImage Render() {
        Frames(2);
        const char* keep = std::getenv("RENDER_TEST_OUT");
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png";
        EXPECT_TRUE(m_window->SaveScreenshot(path));
        auto img = PixelImage::Load(path);
        EXPECT_TRUE(img.has_value()) << path;
        return img ? *img : PixelImage{};
    }

    std::unique_ptr<SdlBackend> m_window;
};

TEST_F(BeamLooks, RayAndLinkShowTheirTintsAlongTheirCurves) {
    const Vector3 a{-4, 0, 2.5f}, b{4, 0, 2.5f};
    Beam("Ray", RayCyan, a, a, b, b);
    const Vector3 l0{-4, 0, -3}, l1{-2, 0, 1}, l2{2, 0, 1}, l3{4, 0, -3};
    Beam("Link", LinkGreen, l0, l1, l2, l3);
    // Faded to black: drawn as nothing.
    Beam("Faded", Color{0, 0, 0, 1}, {-4, 0, -4.3f}, {-4, 0, -4.3f}, {4, 0, -4.3f}, {4, 0, -4.3f});

    PixelImage img = Render();
    for (float x : {-3.0f, -1.0f, 0.0f, 2.0f, 3.0f}) EXPECT_TRUE(Close(img, OnGround({x, 0, 2.5f}), RayCyan)) << x;
    for (float t : {0.15f, 0.3f, 0.5f, 0.7f, 0.85f})
        EXPECT_TRUE(Close(img, OnGround(BezierRayMesh::Evaluate(l0, l1, l2, l3, t)), LinkGreen)) << t;
    // Nothing beside the curves: above the ray, inside the link's arch, along the faded beam.
    EXPECT_TRUE(Close(img, OnGround({0, 0, 3.8f}), Night, 3));
    EXPECT_TRUE(Close(img, OnGround({0, 0, -1.5f}), Night, 3));
    EXPECT_TRUE(Close(img, OnGround({0, 0, -4.3f}), Night, 3));
    // The glow either side of the core is a fainter tint of the same hue.
    Color32 glow = img.At(OnGround({0, 0, 2.5f}).x, OnGround({0, 0, 2.5f}).y - 6);
    EXPECT_GT(glow.b, 40);
    EXPECT_LT(glow.b, 250);
    EXPECT_LT(glow.r, glow.b);
}

TEST_F(BeamLooks, LightningShowsBrightJaggedLinesBetweenItsPoints) {
    GameObject* go = GameObject::Create("Lightning");
    auto* bolt = go->AddComponent<LightningBoltPath>();
    for (Vector3 p : {Vector3{-4, 0, 0}, Vector3{4, 0, 0}}) {
        GameObject* point = GameObject::Create("Point", go->transform());
        point->transform()->SetPosition(p);
        bolt->LightningPath.push_back(point->transform());
    }
    bolt->Settings.TrunkWidthMin = bolt->Settings.TrunkWidthMax = 0.08f;
    bolt->Settings.CountMin = bolt->Settings.CountMax = 2;
    bolt->Settings.DurationMin = bolt->Settings.DurationMax = 0.2f;
    bolt->Settings.TintColor = Color::white();
    bolt->Settings.GlowTintColor = Color{0.4f, 0.6f, 1, 1};
    bolt->Trigger();
    ASSERT_EQ(bolt->LiveBolts().size(), 2u);

    PixelImage img = Render();
    // Each bolt crosses every column between its ends within the band of its jitter, brightly.
    int columnsLit = 0;
    for (float x = -3.5f; x <= 3.5f; x += 0.5f) {
        At top = OnGround({x, 0, 1.6f}), bottom = OnGround({x, 0, -1.6f});
        bool lit = false;
        for (int y = top.y; y <= bottom.y && !lit; ++y) {
            Color32 c = img.At(top.x, y);
            lit = c.r > 180 && c.g > 180 && c.b > 180;
        }
        columnsLit += lit;
    }
    EXPECT_GE(columnsLit, 14);
    // Outside the band and past the ends the night stays.
    EXPECT_TRUE(Close(img, OnGround({0, 0, 3.5f}), Night, 3));
    EXPECT_TRUE(Close(img, OnGround({-4.8f, 0, 0}), Night, 3));
    // Not a straight line: the bolt leaves the straight row between its ends somewhere.
    int offRow = 0;
    for (float x = -3.5f; x <= 3.5f; x += 0.25f) {
        At mid = OnGround({x, 0, 0});
        Color32 c = img.At(mid.x, mid.y);
        offRow += !(c.r > 180 && c.g > 180);
    }
    EXPECT_GT(offRow, 0);
}

}  // namespace beam_looks
