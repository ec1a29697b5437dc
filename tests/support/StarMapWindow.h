#pragma once
// A fixture base for a new run's star map drawn in an offscreen window of a size players use, in a
// language: the shipped game started to its main menu, then a new run on the galaxy named.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "support/OffscreenWindow.h"
#include "support/RunOnStarMap.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"

namespace testing_support {

class StarMapWindow : public WorldFixture {
protected:
    // Skips the test without an offscreen window; fails it when the run does not start.
    void OpenNewRun(const WindowSize& size, const std::string& language, const std::string& galaxy) {
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = OpenOffscreenWindow(size.width, size.height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        ASSERT_TRUE(StartShippedGameAtMainMenu(ui, language));
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(10);
        ASSERT_TRUE(StartRunOnStarMap(ui, galaxy));
    }
    bool IsOpen() const { return !IsSkipped() && !HasFatalFailure(); }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }
    // The window's picture, also kept under RENDER_TEST_OUT (else the test's save root) as NAME.png.
    platform::PixelImage Capture(const std::string& name) {
        platform::PixelImage image = m_window->CaptureFrame();
        const char* keep = std::getenv("RENDER_TEST_OUT");
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }

    UiDriver ui{1500};
    std::unique_ptr<platform::SdlBackend> m_window;
};

}  // namespace testing_support
