// The table editor started with "-EditorMode" is drawn and answers clicks as soon as it opens,
// while the studio show is still timing out behind it; the show's end still releases the managers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/RectTransform.h"
#include "support/GameProgram.h"
#include "support/OffscreenWindow.h"
#include "support/Readability.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "tools/InGameEditorManager.h"
#include "tools/InGameEditorObjectTreeView.h"

namespace {

// Runs the shipped game in editor mode on an offscreen SDL window instead of the headless backend,
// because the test judges the pixels of a rendered frame.
class EditorAtOnce : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(testing_support::kShippedData);
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(1024, 768, &error);
        // Without a window the test is skipped, not failed. TearDown still runs then, and
        // resetting the empty pointer does nothing.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        platform::Application::SetCommandLineArgs({"startactics", "-EditorMode", "-lang-en_US"});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        platform::Screen::SetResolution(1024, 768, false);
    }
    void TearDown() override {
        // The base teardown must come first: it resets the world and detaches the backend while
        // the window still exists. The other order would leave the engine pointing at a destroyed
        // window.
        WorldFixture::TearDown();
        m_window.reset();
    }

    std::unique_ptr<platform::SdlBackend> m_window;
    testing_support::UiDriver ui;
};

TEST_F(EditorAtOnce, TheEditorIsSeenAndUsedBeforeTheStudioShowEnds) {
    ASSERT_TRUE(RunUntil([this] { return InGameEditorManager::Instance().IsEditorShowing && ui.FindByText("Structure"); },
                         1500));
    Frames(3);
    // If the show were already over, the checks below would pass without proving anything, so the
    // test stops here instead.
    ASSERT_FALSE(Driver::Instance()->m_isStudioAnimPlayed) << "the show has already ended: nothing to check";
    platform::PixelImage shot = m_window->CaptureFrame();
    if (const char* keep = std::getenv("RENDER_TEST_OUT")) shot.SavePng(std::string(keep) + "/tools_editor_at_once.png");

    // The tab's name stands out on the screen instead of lying under a black overlay.
    platform::GameObject* tab = ui.FindByText("Structure");
    const platform::Rect r = platform::RectTransform::Of(tab)->GetScreenRect();
    EXPECT_GE(testing_support::BestContrastIn(shot, r), 3.0f) << "the tab's name is hidden";
    int lit = 0;
    // A pixel counts as lit when its three channels add up to more than 60, so (20, 20, 20) is
    // still dark and (21, 20, 20) is lit.
    for (const auto& c : shot.pixels()) lit += c.r + c.g + c.b > 60;
    // At least about one pixel in 20 must be lit: a capture of 1024 by 768 has 786432 pixels, so
    // more than 39321 are needed.
    EXPECT_GT(lit, static_cast<int>(shot.pixels().size()) / 20) << "the window is black";

    // A click reaches the editor: the tab opens its rows.
    ASSERT_TRUE(ui.Click(tab->transform()->parent()->gameObject()));
    platform::GameObject* canvas = ui.Find("EditorCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* tree = canvas->GetComponentInChildren<InGameEditorObjectTreeView>(true);
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->FileDataItems.empty());
    // Checked again after the click, to prove that the rows opened while the show was still
    // running.
    EXPECT_FALSE(Driver::Instance()->m_isStudioAnimPlayed);

    EXPECT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 1500)) << "the show never ends";
}

}  // namespace
