// Full-screen camera filters: what each kind puts on the filter camera and how it fades in and
// out, the service's entry points that show none, and the filters as the window draws them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/vfx/CameraFilters.h"
#include "presentation/CameraFilterVFX.h"
#include "presentation/VFXManager.h"
#include "support/OffscreenWindow.h"

namespace presentation_test {
namespace {

using platform::Color;
using platform::HexagonScreenFilter;
using platform::RadialBlurFilter;

// Drives the camera filters at three levels: a CameraFilterVFX made directly, the VFXManager entry
// points, and the pixels of an offscreen window. A filter adds its effect component to the object
// of the scene's filter camera on Apply. After Stop that component fades out and is destroyed as
// frames pass, so each check first runs the frames it needs. The helpers look the camera and its
// components up on every call, so they follow a camera that a derived fixture swaps in and return
// null once a component is gone.
class CameraFilters : public PresentationFixture {
protected:
    platform::GameObject* FilterCameraObject() const { return scene->CameraFilterCamera->gameObject(); }
    HexagonScreenFilter* Hexagons() const { return FilterCameraObject()->GetComponent<HexagonScreenFilter>(); }
    RadialBlurFilter* Blur() const { return FilterCameraObject()->GetComponent<RadialBlurFilter>(); }
    // Adding 0.5 before the cast rounds to the nearest whole frame. With a Delta of 0.02, 0.32 s
    // gives 16 frames even if the division comes out a little under 16.
    void Seconds(float s) { Frames(static_cast<int>(s / Delta + 0.5f)); }
    static VFXManager& Vfx() { return VFXManager::Instance(); }
    // A filter of the kind on the filter camera, applied.
    std::unique_ptr<CameraFilterVFX> Applied(ECameraFilter kind, std::vector<std::any> args = {}) {
        auto filter = std::make_unique<CameraFilterVFX>(scene->CameraFilterCamera, kind);
        filter->Apply(args);
        return filter;
    }
};

// One kind's fade as numbers. For EnemyTurn the radius starts at 1.4, stands at 0.925 half a
// second after Apply and is back at 1.4 at the end. With a stopTime of 0.8 the component must
// still exist 0.75 s after Stop and be gone at 0.85 s.
struct FadeCase {
    ECameraFilter kind;
    std::string property;
    float start, applied, stopped;  // the property when added, half a second on, and when stopping
    float stopTime;                 // seconds from Remove until the component is gone
};

class CameraFilterFades : public CameraFilters, public ::testing::WithParamInterface<FadeCase> {};

// Follows one filter from Apply through Stop to the removal of its component, reading the animated
// property at each stage.
TEST_P(CameraFilterFades, FadeInOnTheFilterCameraAndAreDestroyedWhenFadedOut) {
    const FadeCase& c = GetParam();
    // The same colour text goes to every kind, so Apply has to accept it whatever the kind. Only
    // the fade is checked here, not the colour.
    auto filter = Applied(c.kind, {std::string("#33CCFF")});
    EXPECT_TRUE(filter->IsApplied);
    EXPECT_EQ(filter->Owner.Get(), scene->CameraFilterCamera);
    platform::PostEffect* effect = filter->FilterObject.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject(), FilterCameraObject());
    // A shared pointer keeps the material alive after its component is destroyed. Without it the
    // last reading of the property, taken after the removal, would touch freed memory.
    std::shared_ptr<platform::Material> m =
        c.kind == ECameraFilter::FocusBlur ? Blur()->material : Hexagons()->material;
    EXPECT_NEAR(m->GetFloat(c.property), c.start, 1e-4f);
    Seconds(0.5f);
    EXPECT_NEAR(m->GetFloat(c.property), c.applied, 1e-4f);

    // Stopped, the component fades out on its own, also once the filter object is gone.
    platform::Weak<platform::PostEffect> component = filter->FilterObject;
    filter->Stop();
    EXPECT_FALSE(filter->IsApplied);
    filter.reset();
    // The two waits bracket the removal: 0.05 s before stopTime the component must still be there,
    // 0.05 s after it must not.
    Seconds(c.stopTime - 0.05f);
    EXPECT_NE(component.Get(), nullptr) << "still fading out";
    Seconds(0.1f);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_NEAR(m->GetFloat(c.property), c.stopped, 1e-4f);
    EXPECT_EQ(Hexagons(), nullptr);
    EXPECT_EQ(Blur(), nullptr);
}

// The blur's intensity runs from 0 down to -0.1, while both hexagon kinds shrink a radius from
// 1.4. ToString supplies the last part of each test name, so it must give a different text of
// letters, digits or underscores for each kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CameraFilterFades,
    ::testing::Values(FadeCase{ECameraFilter::EnemyTurn, "_Radius", 1.4f, 0.925f, 1.4f, 0.8f},
                      FadeCase{ECameraFilter::FocusBlur, "_Intensity", 0, -0.1f, 0, 0.5f},
                      FadeCase{ECameraFilter::WorldEnhancement, "_Radius", 1.4f, 0.85f, 1.4f, 0.3f}),
    [](const auto& info) { return std::string(ToString(info.param.kind)); });

TEST_F(CameraFilters, HexagonSettingsAndBorderColoursFollowTheKind) {
    auto enemyTurn = Applied(ECameraFilter::EnemyTurn);
    // Refers to the material of the live component, so it is read only before the filter is
    // stopped. Later readings fetch the component again.
    const platform::Material& enemy = *Hexagons()->material;
    EXPECT_FLOAT_EQ(enemy.GetFloat(HexagonScreenFilter::HexagonAlpha), 0.233f);
    EXPECT_FLOAT_EQ(enemy.GetFloat(HexagonScreenFilter::ShapeFormula), 10);
    EXPECT_FLOAT_EQ(enemy.GetFloat(HexagonScreenFilter::Shape), 1);
    EXPECT_FLOAT_EQ(enemy.GetFloat(HexagonScreenFilter::BorderSize), 1);
    EXPECT_FLOAT_EQ(enemy.GetFloat(HexagonScreenFilter::SpotSize), 2.33f);
    EXPECT_EQ(enemy.GetColor(HexagonScreenFilter::BorderColor), Color(1, 0.18f, 0, 1));
    Seconds(0.5f);
    enemyTurn->Stop();
    // Just past the 0.3 s wait: the border colour has already changed, but the radius still has
    // its open value within 0.001.
    Seconds(0.32f);
    Color leaving = Hexagons()->material->GetColor(HexagonScreenFilter::BorderColor);
    EXPECT_EQ(leaving, Color(0, 0.9f, 0.25f, 2)) << "turns green as it leaves";
    EXPECT_NEAR(Hexagons()->material->GetFloat(HexagonScreenFilter::Radius), 0.925f, 1e-3f)
        << "the radius waits 0.3 s before it opens";
    // Brings the time since Stop to 0.92 s, past the 0.8 s this kind takes to go. If the old
    // component were still there, Hexagons() could return it instead of the card's.
    Seconds(0.6f);

    // A card's colour, given as its table text, with the alpha cleared.
    auto card = Applied(ECameraFilter::WorldEnhancement, {std::string("#FF8000")});
    Color border = Hexagons()->material->GetColor(HexagonScreenFilter::BorderColor);
    EXPECT_NEAR(border.r, 1, 1e-3f);
    // Hex 80 is 128, so green comes out as 128 / 255, about 0.502.
    EXPECT_NEAR(border.g, 128 / 255.0f, 1e-3f);
    EXPECT_NEAR(border.b, 0, 1e-3f);
    EXPECT_EQ(border.a, 0);
    card->Stop();
    Seconds(0.4f);
    EXPECT_EQ(Hexagons(), nullptr);
}

// Ten calls go in and eight entries come out: the two removals given a null pointer leave no
// entry, and the additions are recorded although each returns null.
TEST_F(CameraFilters, EntryPointsTakeAnyOrderAndShowNothing) {
    // The manager is a shared instance, so requests recorded earlier would otherwise stand in
    // front of the expected list.
    Vfx().CameraFilterRequests.clear();
    Vfx().RemoveCameraFilterVFX(ECameraFilter::EnemyTurn);
    Vfx().RemoveCameraFilterVFX(nullptr);
    Vfx().ClearAllCameraFilterVFX();
    CameraFilterVFX* first = Vfx().AddCameraFilterVFX(ECameraFilter::EnemyTurn);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(Vfx().AddCameraFilterVFX(ECameraFilter::FocusBlur), nullptr);
    EXPECT_EQ(Vfx().AddCameraFilterVFX(ECameraFilter::WorldEnhancement, {std::string("#FF8000")}), nullptr);
    Frame();
    EXPECT_TRUE(FilterCameraObject()->GetComponents<platform::PostEffect>().empty()) << "no filter is shown";
    Vfx().RemoveCameraFilterVFX(first);  // the none an add returned
    Vfx().RemoveCameraFilterVFX(ECameraFilter::EnemyTurn);
    Vfx().ClearAllCameraFilterVFX();
    Vfx().ClearAllCameraFilterVFX();
    EXPECT_EQ(Vfx().CameraFilterRequests,
              (std::vector<std::string>{"Remove EnemyTurn", "ClearAll", "Add EnemyTurn", "Add FocusBlur",
                                        "Add WorldEnhancement", "Remove EnemyTurn", "ClearAll", "ClearAll"}));
    Seconds(1);
    EXPECT_TRUE(FilterCameraObject()->GetComponents<platform::PostEffect>().empty());
}

// Stop before the first Apply must be harmless and must not prevent a later Apply. A second Apply
// must not add a second blur component, and a second Stop must not keep the first from fading out
// within 0.6 s.
TEST_F(CameraFilters, ApplyAndStopTwiceChangeNothingMore) {
    CameraFilterVFX filter(scene->CameraFilterCamera, ECameraFilter::FocusBlur);
    EXPECT_FALSE(filter.IsApplied);
    EXPECT_EQ(filter.FilterObject.Get(), nullptr);
    filter.Stop();
    filter.Apply();
    filter.Apply();
    EXPECT_EQ(FilterCameraObject()->GetComponents<RadialBlurFilter>().size(), 1u);
    filter.Stop();
    filter.Stop();
    Seconds(0.6f);
    EXPECT_EQ(Blur(), nullptr);
}

// The filters through the real window, offscreen: a camera over a dark ground with a lit square
// right of the middle.
class CameraFilterLooks : public CameraFilters {
protected:
    static constexpr int Width = 192, Height = 108;
    void SetUp() override {
        CameraFilters::SetUp();
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(Width, Height, &error);
        // The skip returns from SetUp at once and the test body does not run. TearDown still does,
        // with an empty window pointer.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        auto* eye = platform::GameObject::Create("FilterEye");
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1);
        camera->SetDepth(5);
        camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.1f, 1));
        eye->transform()->SetPosition({0, 5, 0});
        // Turned to look straight down from y = 5, so world x runs to the right in the picture and
        // z runs up.
        eye->transform()->SetEulerAngles({90, 0, 0});
        scene->CameraFilterCamera = camera;
        // World x 0.6 to 1.0 and z -0.2 to 0.2: window x 128 to 150, y 43 to 65 (54 pixels a unit).
        auto* go = platform::GameObject::Create("Lit");
        auto mesh = std::make_shared<platform::Mesh>();
        mesh->SetVertices({{0.6f, 0, -0.2f}, {1, 0, -0.2f}, {1, 0, 0.2f}, {0.6f, 0, 0.2f}});
        // Both triangles run clockwise as seen from above, the side the camera looks at.
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateBounds();
        go->AddComponent<platform::MeshFilter>()->SetSharedMesh(mesh);
        auto material = std::make_shared<platform::Material>();
        material->SetColor(Color::white());
        go->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    }
    void TearDown() override {
        // The engine was given a bare pointer to the window, so the window is released only after
        // the base teardown has run.
        CameraFilters::TearDown();
        m_window.reset();
    }
    // Captures the current frame. With RENDER_TEST_OUT set to a folder, the picture is also saved
    // there as a PNG; the checks do not depend on it.
    platform::PixelImage Picture(const std::string& name) {
        platform::PixelImage image = m_window->CaptureFrame();
        if (const char* keep = std::getenv("RENDER_TEST_OUT")) image.SavePng(std::string(keep) + "/" + name + ".png");
        return image;
    }
    std::unique_ptr<platform::SdlBackend> m_window;
};

TEST_F(CameraFilterLooks, TheEnemyTurnFramesTheViewInOrangeHexagonsAndLeavesTheMiddleClear) {
    Frame();
    platform::PixelImage before = Picture("filter_none");
    auto filter = Applied(ECameraFilter::EnemyTurn);
    Frame();
    platform::PixelImage closed = Picture("filter_enemy_turn_start");
    EXPECT_EQ(closed.At(2, 2), before.At(2, 2)) << "at radius 1.4 nothing shows yet";
    Seconds(0.6f);
    platform::PixelImage open = Picture("filter_enemy_turn");
    int orange = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            platform::Color32 c = open.At(x, y);
            // Counts a pixel as orange when red leads green by more than 20, green is at least
            // blue, and red is above 40. The bare ground, 0.1 or about 26 of 255 in each channel,
            // fails on red alone. More than 60 of the 144 corner pixels must pass.
            orange += c.r > c.g + 20 && c.g >= c.b && c.r > 40;
        }
    EXPECT_GT(orange, 60) << "the corner is tinted orange";
    EXPECT_EQ(open.At(Width / 2, Height / 2), before.At(Width / 2, Height / 2)) << "the middle stays clear";

    filter->Stop();
    // At 0.3 s the border is already green while the radius has not yet opened, so the corner is
    // still covered.
    Seconds(0.3f);
    platform::PixelImage leaving = Picture("filter_enemy_turn_leaving");
    platform::Color32 corner = leaving.At(6, 6);
    EXPECT_GT(corner.g, corner.r) << "green as it leaves";
    Seconds(0.6f);
    EXPECT_EQ(Picture("filter_gone").At(2, 2), before.At(2, 2));
}

TEST_F(CameraFilterLooks, TheFocusBlurSmearsTheLitSquareOutwards) {
    Frame();
    platform::PixelImage sharp = Picture("blur_none");
    // Row 54 runs through the middle of the square. Pixel 140 lies inside it, 155 about five
    // pixels past its outer edge, and 124 about four pixels short of its inner edge. The blur may
    // brighten only the outer of the two dark points.
    ASSERT_GT(sharp.At(140, 54).r, 200) << "the square";
    EXPECT_LT(sharp.At(155, 54).r, 40) << "beyond its outer edge";
    auto filter = Applied(ECameraFilter::FocusBlur);
    Seconds(0.6f);
    platform::PixelImage blurred = Picture("blur_on");
    EXPECT_GT(blurred.At(155, 54).r, 60) << "the square's light spreads away from the middle";
    EXPECT_LT(blurred.At(124, 54).r, 40) << "but not towards it";
    EXPECT_EQ(blurred.At(Width / 2, Height / 2), sharp.At(Width / 2, Height / 2));
}

}  // namespace
}  // namespace presentation_test
