// The frosted-glass background of the pause panel: what the interface camera shows behind it,
// taken once at a thirty-second of the screen when it starts and again each time it is shown, on
// the headless backend and drawn through the real window offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "frontend/UIPanelESC.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteCatalog.h"
#include "support/UiFixture.h"
#include "support/WorldFixture.h"
#include "ui/FrostedGlass.h"
#include "ui/UIManager.h"
#include "support/OffscreenWindow.h"

namespace {

using platform::Color;
using platform::Color32;

// A screen-covering glass on its own canvas, drawn through a camera whose background is known.
class Glass : public testing_support::WorldFixture {
protected:
    // Clearing to one solid colour makes the pixels of a picture taken through this camera
    // predictable.
    platform::Camera* MakeCamera(Color background) {
        auto* cam = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
        cam->SetClearFlags(platform::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
        return cam;
    }
    // Builds the glass in an order that matters: the object is switched off, given its image,
    // glass and camera, and only then switched on. The camera may be null, which one test uses on
    // purpose.
    FrostedGlass* MakeGlass(platform::Camera* camera) {
        auto* canvasGo = platform::GameObject::Create("Canvas");
        canvasGo->AddComponent<platform::Canvas>();
        auto* go = platform::GameObject::Create("Glass", canvasGo->transform());
        auto* rt = platform::RectTransform::GetOrAdd(go);
        // Anchors at both corners with no extra size make the glass follow the full area of its
        // canvas.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        // Kept inactive while it is put together, so whatever the glass does on becoming active
        // already finds its image and camera.
        go->SetActive(false);
        go->AddComponent<platform::Image>();
        auto* glass = go->AddComponent<FrostedGlass>();
        glass->UICamera = camera;
        go->SetActive(true);
        return glass;
    }
    static platform::Image* ImageOf(FrostedGlass* glass) {
        return glass->gameObject()->GetComponent<platform::Image>();
    }
};

TEST_F(Glass, StartsWithTheScreenSizeAndShowsAThirtySecondOfItWithoutADrawingBackend) {
    // The numbers divide evenly by 32: 640 x 320 gives a picture of 20 x 10.
    platform::Screen::SetResolution(640, 320, false);
    FrostedGlass* glass = MakeGlass(MakeCamera(Color::red()));
    EXPECT_EQ(glass->mScreenx, 0) << "nothing before the start";
    Frames(1);
    EXPECT_EQ(glass->mScreenx, 640);
    EXPECT_EQ(glass->mScreeny, 320);
    const platform::Texture2D* first = glass->Background();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 20);
    EXPECT_EQ(first->height(), 10);
    // The small picture is stretched over the whole screen. With a repeating texture, filtering at
    // the border would mix in colours from the opposite edge.
    EXPECT_EQ(first->wrapMode(), platform::TextureWrapMode::Clamp);
    EXPECT_EQ(first->pixels().front(), Color32::From(Color::red())) << "the headless camera only clears";
    // The image refers to the picture by a path, not by a pointer. The path therefore has to be
    // known to the sprite catalog with the right size, which is checked next.
    EXPECT_EQ(ImageOf(glass)->sprite(), first->imagePath());
    auto info = platform::SpriteCatalog::Find(first->imagePath());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->size, platform::Vector2(20, 10));
    EXPECT_EQ(glass->UICamera.Get()->targetTexture(), nullptr) << "the camera draws to the screen again";

    // Shown again after a change of resolution: a new picture of the first size, the old one gone.
    const std::string firstPath = first->imagePath();
    // A thirty-second of the new resolution would be 40 x 20. The width checked below is still 20,
    // because the size is fixed at the start and not taken again on each show.
    platform::Screen::SetResolution(1280, 640, false);
    // Switching the object off and on is what makes the glass take a new picture.
    glass->gameObject()->SetActive(false);
    glass->gameObject()->SetActive(true);
    ASSERT_NE(glass->Background(), nullptr);
    EXPECT_NE(glass->Background()->imagePath(), firstPath);
    // The lookup goes through the saved copy of the path, since the pointer first must not be used
    // once its texture has been released.
    EXPECT_EQ(platform::Texture2D::Find(firstPath), nullptr) << "the earlier picture is released";
    EXPECT_EQ(glass->Background()->width(), 20);
    EXPECT_EQ(ImageOf(glass)->sprite(), glass->Background()->imagePath());
}

TEST_F(Glass, AScreenSmallerThanOneBlockOrNoCameraLeavesTheImageAsItWas) {
    // In whole numbers 20 / 32 is 0, so there would be no pixel to draw into and no picture is
    // made.
    platform::Screen::SetResolution(20, 20, false);
    FrostedGlass* small = MakeGlass(MakeCamera(Color::blue()));
    // This glass is on the same small screen but has no camera either, and has to get through its
    // start without one.
    FrostedGlass* blind = MakeGlass(nullptr);
    Frames(1);
    EXPECT_EQ(small->Background(), nullptr);
    EXPECT_EQ(blind->Background(), nullptr);
    EXPECT_EQ(ImageOf(small)->sprite(), "");
}

// Built on the fixture with the full interface, because the glass under test is the one the pause
// panel brings along and not one from MakeGlass.
class PauseGlass : public testing_support::UiFixture {};

TEST_F(PauseGlass, ThePausePanelLaysItsGlassUnderTheVeilAndFrostsWhatIsBehindWhenShown) {
    ASSERT_NE(UIPanelESC::Get(), nullptr);
    platform::GameObject* glassGo = ui.Find("PanelESC/FrostedGlass");
    ASSERT_NE(glassGo, nullptr);
    auto* glass = glassGo->GetComponent<FrostedGlass>();
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(UIPanelESC::Get()->Glass, glass);
    // The cameras come with the battle scene, after the interface was built.
    AddCameras();
    // Siblings are drawn in order, later ones over earlier ones, so the lower index puts the glass
    // beneath the veil.
    EXPECT_LT(glassGo->transform()->GetSiblingIndex(), ui.Find("PanelESC/Mask")->transform()->GetSiblingIndex())
        << "the dark veil lies over the glass";
    ASSERT_TRUE(UIPanelESC::Get()->Show());
    ASSERT_TRUE(ui.WaitVisible("PanelESC"));
    ASSERT_NE(glass->Background(), nullptr) << "screen " << glass->mScreenx;
    platform::Camera* behind = UIManager::Instance().GetUICamera();
    // The glass ends up with the interface camera when the manager has one, and otherwise with the
    // main camera. The test accepts whichever applies in this scene.
    EXPECT_EQ(glass->UICamera.Get(), behind ? behind : platform::Camera::main());
    EXPECT_EQ(glassGo->GetComponent<platform::Image>()->sprite(), glass->Background()->imagePath());
}

// The real window, offscreen: red on the left half of the screen, blue on the right, and the glass
// over all of it shows the two halves again, from its small picture.
class WindowGlass : public Glass {
protected:
    void SetUp() override {
        Glass::SetUp();
        std::string error;
        // A window of 320 x 192 keeps both sides divisible by 32, which gives a picture of 10 x 6.
        m_window = testing_support::OpenOffscreenWindow(320, 192, &error);
        // Without a window the test is skipped and not failed. TearDown still runs then, and
        // resetting an empty pointer does nothing.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        // The engine gets a plain pointer, while the fixture keeps the ownership.
        platform::Engine::Get().SetBackend(m_window.get());
    }
    void TearDown() override {
        // The order matters: the base takes the world down while the window still exists, because
        // the engine was given a pointer to it. Only then is the window destroyed.
        Glass::TearDown();
        m_window.reset();
    }
    std::unique_ptr<platform::SdlBackend> m_window;
};

TEST_F(WindowGlass, TheGlassShowsWhatTheWindowDrewBehindIt) {
    platform::Camera* camera = MakeCamera(Color::black());
    auto* behindGo = platform::GameObject::Create("Behind");
    // A sorting order of -1 puts the halves beneath the canvas of the glass, which keeps the
    // default order.
    behindGo->AddComponent<platform::Canvas>()->SetSortingOrder(-1);
    for (auto [name, color, left] : {std::tuple{"Red", Color::red(), 0.0f}, std::tuple{"Blue", Color::blue(), 0.5f}}) {
        auto* half = platform::GameObject::Create(name, behindGo->transform());
        auto* rt = platform::RectTransform::GetOrAdd(half);
        // The left value 0 spans the anchors from 0 to 0.5, and 0.5 spans them from 0.5 to 1, so
        // the halves meet in the middle without a gap.
        rt->SetAnchors({left, 0}, {left + 0.5f, 1});
        rt->SetSizeDelta({0, 0});
        half->AddComponent<platform::Image>()->SetColor(color);
    }
    FrostedGlass* glass = MakeGlass(camera);
    Frames(2);
    ASSERT_NE(glass->Background(), nullptr);
    EXPECT_EQ(glass->Background()->width(), 10);
    EXPECT_EQ(glass->Background()->height(), 6);
    // The halves themselves leave: only the glass is left to show them.
    behindGo->SetActive(false);
    // The glass is not shown again, so it keeps the picture taken while the halves were there, and
    // this frame draws that picture alone.
    Frames(1);
    // With this variable set, the screenshot is kept in the folder it names. Otherwise it goes to
    // the test's own save folder.
    const char* keep = std::getenv("RENDER_TEST_OUT");
    const std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/FrostedGlass.png";
    ASSERT_TRUE(m_window->SaveScreenshot(path));
    auto img = platform::PixelImage::Load(path);
    ASSERT_TRUE(img.has_value());
    // Each channel may be off by up to 39, since the colours come back from a small, stretched
    // picture and need not match exactly.
    auto near = [](Color32 got, Color want) {
        Color32 w = Color32::From(want);
        return std::abs(got.r - w.r) < 40 && std::abs(got.g - w.g) < 40 && std::abs(got.b - w.b) < 40;
    };
    // One pixel of the small picture covers 32 on the screen. The samples at 40 and 280 fall into
    // columns 1 and 8 of 10, well away from the seam between columns 4 and 5, where red and blue
    // may mix.
    EXPECT_TRUE(near(img->At(40, 96), Color::red())) << int(img->At(40, 96).r) << "," << int(img->At(40, 96).b);
    EXPECT_TRUE(near(img->At(280, 96), Color::blue())) << int(img->At(280, 96).r) << "," << int(img->At(280, 96).b);
}

}  // namespace
