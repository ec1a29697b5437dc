// Greyed interface pictures drawn in a small offscreen window: the main scene's grey material turns
// an image, plain or textured, into the luminance of its colours with its alpha kept, and taking the
// material off brings the colours back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "support/OffscreenWindow.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

using platform::Color;
using platform::Color32;

constexpr int kGrayWidth = 240, kGrayHeight = 120;

class GrayPictures : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(kGrayWidth, kGrayHeight, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        auto* sceneGo = platform::GameObject::Create("MainScene");
        sceneGo->SetActive(false);
        m_scene = sceneGo->AddComponent<MainScene>();
        m_scene->DontDestroyCrossScenes = false;
        sceneGo->SetActive(true);
        m_scene->AddShippedCustomMaterials();

        // Over whatever the scene draws: a black backdrop, then the pictures under one root.
        auto* canvas = platform::GameObject::Create("Canvas")->AddComponent<platform::Canvas>();
        canvas->SetSortingOrder(100);
        Box("Backdrop", canvas->transform(), 0, kGrayWidth)->SetColor(Color::black());
        m_root = platform::GameObject::Create("Pictures", canvas->transform())->transform();
        platform::RectTransform::GetOrAdd(m_root->gameObject())->StretchToParent();
        m_plain = Box("Plain", m_root, 10, 60);
        m_plain->SetColor(kPlain);
        m_seeThrough = Box("SeeThrough", m_root, 80, 60);
        m_seeThrough->SetColor(kSeeThrough);
        m_portrait = Box("Portrait", m_root, 150, 80);
        m_portrait->SetSprite("ui/portrait_2");
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }

    // A square image `width` wide from the left edge `left`, the window's height less a margin.
    static platform::Image* Box(const char* name, platform::Transform* parent, int left, int width) {
        auto* go = platform::GameObject::Create(name, parent);
        auto* rect = platform::RectTransform::GetOrAdd(go);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        const float margin = width >= kGrayWidth ? 0.0f : 20.0f;
        rect->SetAnchoredPosition({static_cast<float>(left), margin});
        rect->SetSizeDelta({static_cast<float>(width), kGrayHeight - 2 * margin});
        auto* image = go->AddComponent<platform::Image>();
        image->SetRaycastTarget(false);
        return image;
    }
    platform::PixelImage Draw(const std::string& name) {
        Frames(2);
        platform::PixelImage image = m_window->CaptureFrame();
        const char* keep = std::getenv("RENDER_TEST_OUT");
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/gray_" + name + ".png");
        return image;
    }
    static int Luma(Color c) {
        return static_cast<int>(255.0f * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) + 0.5f);
    }
    static int Luma(Color32 c) { return Luma(c.ToColor()); }
    static bool IsGray(Color32 c, int tolerance = 1) {
        return std::abs(c.r - c.g) <= tolerance && std::abs(c.g - c.b) <= tolerance;
    }

    static constexpr Color kPlain{0.9f, 0.3f, 0.1f, 1};
    static constexpr Color kSeeThrough{0.2f, 0.8f, 0.4f, 0.5f};
    std::unique_ptr<platform::SdlBackend> m_window;
    MainScene* m_scene = nullptr;
    platform::Transform* m_root = nullptr;
    platform::Image *m_plain = nullptr, *m_seeThrough = nullptr, *m_portrait = nullptr;
};

TEST_F(GrayPictures, TheGrayMaterialDrawsPicturesInTheLuminanceOfTheirColoursAndTakingItOffBringsThemBack) {
    const platform::PixelImage colour = Draw("before");
    const Color32 plain = colour.At(40, 60), seeThrough = colour.At(110, 60);
    ASSERT_FALSE(IsGray(plain, 20)) << "the plain image draws in colour";
    ASSERT_FALSE(IsGray(seeThrough, 20));
    // The portrait's face and backdrop: pixels that are far from grey.
    int colouredPortrait = 0;
    for (int y = 25; y < 95; ++y)
        for (int x = 155; x < 225; ++x) colouredPortrait += IsGray(colour.At(x, y), 20) ? 0 : 1;
    ASSERT_GT(colouredPortrait, 1000) << "the portrait draws in colour";

    UIManager::Instance().SetUIGray(true, m_root);
    EXPECT_EQ(m_plain->material(), m_scene->UIGrayMat);
    const platform::PixelImage gray = Draw("gray");
    const Color32 grayPlain = gray.At(40, 60), graySeeThrough = gray.At(110, 60);
    EXPECT_TRUE(IsGray(grayPlain)) << int(grayPlain.r) << "," << int(grayPlain.g) << "," << int(grayPlain.b);
    EXPECT_NEAR(grayPlain.r, Luma(kPlain), 2);
    // Half see-through over black: half the luminance shows, as half the colour did before.
    EXPECT_TRUE(IsGray(graySeeThrough));
    EXPECT_NEAR(graySeeThrough.r, Luma(kSeeThrough) / 2, 2);
    EXPECT_NEAR(graySeeThrough.r, Luma(seeThrough), 2);
    // Every pixel of the portrait is grey, as bright as its colour was, and the black around the
    // round picture stays black.
    int notGray = 0, offLuma = 0;
    for (int y = 21; y < 99; ++y)
        for (int x = 151; x < 229; ++x) {
            const Color32 c = gray.At(x, y);
            notGray += IsGray(c, 2) ? 0 : 1;
            offLuma += std::abs(c.r - Luma(colour.At(x, y))) <= 3 ? 0 : 1;
        }
    EXPECT_EQ(notGray, 0);
    EXPECT_EQ(offLuma, 0);
    EXPECT_EQ(gray.At(5, 5), colour.At(5, 5)) << "the backdrop outside the root keeps its colour";

    UIManager::Instance().SetUIGray(false, m_root);
    EXPECT_EQ(m_plain->material(), "");
    const platform::PixelImage back = Draw("after");
    EXPECT_EQ(back.At(40, 60), plain);
    EXPECT_EQ(back.At(110, 60), seeThrough);
    EXPECT_EQ(back.At(190, 60), colour.At(190, 60));
}

}  // namespace
