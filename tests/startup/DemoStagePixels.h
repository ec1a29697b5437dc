#pragma once
// The demo stage drawn in an offscreen window of a given size: frames captured with and without the
// interface, and world points turned into the window pixels that show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/ViewProjection.h"
#include "platform/widgets/Canvas.h"
#include "startup/DemoStageFixture.h"
#include "support/CaseName.h"
#include "support/OffscreenWindow.h"
#include "support/WindowSizes.h"

namespace startup_test {

class DemoStagePixels : public DemoStageFixture, public ::testing::WithParamInterface<testing_support::WindowSize> {
protected:
    struct Pixel {
        int x = -1, y = -1;
    };

    void SetUp() override {
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        const testing_support::WindowSize size = GetParam();
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(size.width, size.height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        DemoStageFixture::SetUp();
        platform::Engine::Get().SetBackend(m_window.get());
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(3);
    }
    void TearDown() override {
        DemoStageFixture::TearDown();
        m_window.reset();
    }
    // The same field whatever the start-up screens drew from the random source before it.
    void Start() override {
        platform::Random::InitState(1);
        StartDemoStage();
    }

    // The frame as drawn, and the same frame with every canvas off.
    void Capture(const std::string& suffix = "") {
        m_full = m_window->CaptureFrame();
        std::vector<platform::GameObject*> canvases;
        for (const auto& object : platform::Engine::Get().Objects())
            if (object->activeSelf() && object->GetComponent<platform::Canvas>()) canvases.push_back(object.get());
        for (auto* go : canvases) go->SetActive(false);
        m_scene = m_window->CaptureFrame();
        for (auto* go : canvases) go->SetActive(true);
        if (const char* keep = std::getenv("RENDER_TEST_OUT")) {
            std::string name = testing_support::CaseName(::testing::UnitTest::GetInstance()->current_test_info()->name());
            m_full.SavePng(std::string(keep) + "/" + name + suffix + ".png");
        }
    }

    Pixel At(platform::Vector3 world) const {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) return {};
        platform::ViewProjection view(*camera, m_scene.width(), m_scene.height());
        platform::Vector2 p = view.WorldToPixels(world);
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }
    bool OnScreen(Pixel p) const { return p.x >= 0 && p.y >= 0 && p.x < m_scene.width() && p.y < m_scene.height(); }
    // Nothing of the interface is drawn there.
    bool Visible(Pixel p) const { return OnScreen(p) && m_full.At(p.x, p.y) == m_scene.At(p.x, p.y); }

    static int Distance(platform::Color32 a, platform::Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // Of the visible points on the stretch from `from` to `to` between the fractions `t0` and `t1`, how
    // many show the colour (with the pixels beside them, for a beam one or two pixels wide).
    struct Share {
        int points = 0, coloured = 0;
    };
    Share ColouredAlong(platform::Vector3 from, platform::Vector3 to, float t0, float t1, platform::Color32 colour,
                        int tolerance = 40) const {
        Share share;
        for (int k = 0; k <= 20; ++k) {
            const float t = t0 + (t1 - t0) * static_cast<float>(k) / 20;
            const Pixel p = At(from + (to - from) * t);
            if (!Visible(p)) continue;
            ++share.points;
            bool hit = false;
            for (int dy = -1; dy <= 1 && !hit; ++dy)
                for (int dx = -1; dx <= 1 && !hit; ++dx) {
                    const Pixel near{p.x + dx, p.y + dy};
                    hit = OnScreen(near) && Distance(m_scene.At(near.x, near.y), colour) <= tolerance;
                }
            share.coloured += hit;
        }
        return share;
    }

    std::unique_ptr<platform::SdlBackend> m_window;
    platform::PixelImage m_full, m_scene;
};

inline std::string SizeName(const ::testing::TestParamInfo<testing_support::WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace startup_test
