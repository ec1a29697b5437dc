// The behaviours that change how a thing looks, drawn through the real window offscreen and read
// back as pixels: a scrolling texture moves its stripes and wraps them round, a floating object
// moves across the picture, a scaler grows what it scales.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "presentation/AutoFloatYoyo.h"
#include "presentation/AutoScaler.h"
#include "presentation/AutoScrollOffset.h"
#include "support/WorldFixture.h"

namespace presentation_test {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Vector3;

constexpr int Size = 128;

bool Lit(Color32 c) {
    return c.r + c.g + c.b > 150;
}

// A camera straight down on the ground, two world units across the window: a world unit is 64
// pixels, world x runs right and world z up the picture.
class BehaviourLooks : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::SdlBackendOptions o;
        o.width = Size;
        o.height = Size;
        o.hidden = true;
        o.limitFrameRate = false;
        o.fixedDelta = Delta;
        std::string error;
        m_window = platform::SdlBackend::Create(o, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        auto* eye = GameObject::Create("Eye");
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1);
        camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(platform::Color(0, 0, 0, 1));
        eye->transform()->SetPosition({0, 5, 0});
        eye->transform()->SetEulerAngles({90, 0, 0});
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }
    // A square on the ground, `half` world units from its middle to each side, its texture once
    // across it.
    static GameObject* Square(const char* name, float half, const std::string& texture = {}) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        auto mesh = std::make_shared<platform::Mesh>();
        mesh->SetVertices({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}});
        mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateBounds();
        go->AddComponent<platform::MeshFilter>()->SetSharedMesh(mesh);
        auto material = std::make_shared<platform::Material>("Flat", name);
        material->SetColor(platform::Color::white());
        if (!texture.empty()) material->SetMainTexture(texture);
        go->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }
    platform::PixelImage Shot(const std::string& name) {
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png";
        EXPECT_TRUE(m_window->SaveScreenshot(path));
        auto img = platform::PixelImage::Load(path);
        return img ? *img : platform::PixelImage{};
    }
    // The middle and count of the lit pixels.
    static std::pair<platform::Vector2, int> LitMiddle(const platform::PixelImage& img) {
        float sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (Lit(img.At(x, y))) sx += static_cast<float>(x), sy += static_cast<float>(y), ++n;
        return {n ? platform::Vector2{sx / static_cast<float>(n), sy / static_cast<float>(n)} : platform::Vector2{}, n};
    }
    std::unique_ptr<platform::SdlBackend> m_window;
};

// Share of a row's pixels where `b` shows what `a` showed `shift` pixels further right, the row's
// ends wrapping round (the square fills the window, so the texture's wrap is the row's).
float RowMatch(const platform::PixelImage& a, const platform::PixelImage& b, int y, int shift) {
    int same = 0;
    for (int x = 0; x < Size; ++x) same += Lit(a.At((x + shift + Size) % Size, y)) == Lit(b.At(x, y));
    return static_cast<float>(same) / Size;
}

TEST_F(BehaviourLooks, AScrollingTextureMovesItsStripesAndWrapsThemRound) {
    GameObject* band = Square("Band", 1, "battlefield/focus_stripes.png");
    auto* scroll = band->AddComponent<AutoScrollOffset>();
    scroll->Direction = {1, 0};
    scroll->Period = 4;
    band->SetActive(true);
    Frames(1);
    platform::PixelImage before = Shot("scroll_before");
    ASSERT_EQ(before.width(), Size);
    int lit = 0;
    for (int x = 0; x < Size; ++x) lit += Lit(before.At(x, 64));
    ASSERT_GT(lit, 30) << "the stripes show";
    ASSERT_LT(lit, 100);
    // An eighth of a loop: the texture moves an eighth of its width, 8 of its pixels, 16 of the
    // window's, to the left.
    Frames(32);
    platform::PixelImage after = Shot("scroll_after");
    for (int y : {20, 64, 100}) {
        EXPECT_GT(RowMatch(before, after, y, 16), 0.95f) << "row " << y << " moved 16 pixels left";
        EXPECT_LT(RowMatch(before, after, y, 0), 0.8f) << "row " << y << " is not where it was";
    }
}

TEST_F(BehaviourLooks, AFloatingSquareCrossesThePictureAndComesBack) {
    GameObject* buoy = Square("Buoy", 0.2f);
    auto* fl = buoy->AddComponent<AutoFloatYoyo>();
    fl->Axis = {1, 0, 0};
    fl->Min = -0.5f;
    fl->Max = 0.5f;
    fl->Period = 2;
    buoy->SetActive(true);
    Frames(1);
    auto [start, startCount] = LitMiddle(Shot("float_start"));
    ASSERT_GT(startCount, 100);
    EXPECT_NEAR(start.x, 32, 2) << "half a unit left of the middle";
    EXPECT_NEAR(start.y, 64, 2);
    Frames(63);
    auto [far, farCount] = LitMiddle(Shot("float_far"));
    EXPECT_NEAR(far.x, 96, 2) << "half a unit right after half the period";
    EXPECT_NEAR(far.y, 64, 2);
    Frames(64);
    EXPECT_NEAR(LitMiddle(Shot("float_back")).first.x, 32, 2);
}

TEST_F(BehaviourLooks, AScalerGrowsWhatItScales) {
    GameObject* popup = Square("Popup", 0.5f);
    auto* scaler = popup->AddComponent<AutoScaler>();
    scaler->FromScale = {0.2f, 0.2f, 0.2f};
    scaler->ToScale = {1, 1, 1};
    scaler->Time = 0.5f;
    popup->SetActive(true);
    Frames(1);
    int small = LitMiddle(Shot("scale_start")).second;
    Frames(40);
    int grown = LitMiddle(Shot("scale_end")).second;
    EXPECT_NEAR(small, 13 * 13, 60) << "a fifth of a 64-pixel square";
    EXPECT_NEAR(grown, 64 * 64, 200);
}

}  // namespace
}  // namespace presentation_test
