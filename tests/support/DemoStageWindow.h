#pragma once
// The shipped demo stage, started as "--stage main_stage_demo" in a hidden offscreen window of the
// case's size and language, for looks tests: waited on until the human side can act, with the
// window held at the case's size over the one the profile's options apply at start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/SdlBackend.h"
#include "startup/DemoStageStart.h"
#include "support/OffscreenWindow.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"

namespace testing_support {

class DemoStageWindow : public WorldFixture {
protected:
    // Called from SetUp after the world fixture's own; skips the test when no offscreen window opens.
    void StartDemoStageIn(WindowSize size, const std::string& language) {
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = OpenOffscreenWindow(size.width, size.height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        platform::Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo", "-lang-" + language});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
        ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(5);
        ASSERT_EQ(platform::Screen::width(), size.width);
        ASSERT_EQ(platform::Screen::height(), size.height);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }

    UiDriver ui{3000};
    std::unique_ptr<platform::SdlBackend> m_window;
};

}  // namespace testing_support
