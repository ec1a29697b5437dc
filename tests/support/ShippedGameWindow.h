#pragma once
// The shipped game started in a hidden offscreen window of the case's size, for looks tests: the
// title scene loaded, missing pictures noted, and frames captured under the screen's name (kept in
// RENDER_TEST_OUT when it is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "support/OffscreenWindow.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"

namespace testing_support {

class ShippedGameWindow : public WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        const WindowSize size = GetParam();
        std::string error;
        m_window = OpenOffscreenWindow(size.width, size.height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        m_log = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType) {
            if (line.find("placeholder") != std::string::npos) placeholders.push_back(line);
        });
        platform::Application::SetCommandLineArgs({"startactics", std::string("-lang-") + Language()});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        platform::Screen::SetResolution(size.width, size.height, false);
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_log);
        WorldFixture::TearDown();
        m_window.reset();
    }

    // The language the game starts in; a fixture for another one overrides it.
    virtual std::string Language() const { return "en_US"; }

    platform::PixelImage Capture(const std::string& screen) {
        platform::PixelImage image = m_window->CaptureFrame();
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string language = Language() == "en_US" ? std::string() : "_" + Language();
        const std::string name = fmt::format("{}{}_{}x{}", screen, language, GetParam().width, GetParam().height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }

    std::unique_ptr<platform::SdlBackend> m_window;
    std::vector<std::string> placeholders;
    int m_log = 0;
};

// "1920x1080": the case name of a window size.
inline std::string WindowSizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace testing_support
