// What lies over a button must not take its clicks: the star map's deck buttons open their hover
// box beside themselves, never over themselves, and are clicked with the box up; the debug console
// takes clicks on its input line only, so the result panel under it is played with it open, and
// its keys, pressed as quickly as a player does, close it over the defeat panel and the main menu. The shipped demo stage, started
// as "--stage main_stage_demo", in an offscreen window at two sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "rewards/UIPanelBattleResult.h"
#include "starmap/StarNodeManager.h"
#include "support/BattleResultSteps.h"
#include "support/DemoStageWindow.h"
#include "support/UiDriver.h"
#include "tools/Test.h"
#include "ui/UIPopDescBox.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

class PointerCovers : public testing_support::DemoStageWindow, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        DemoStageWindow::SetUp();
        StartDemoStageIn(GetParam(), "en_US");
    }

    static bool OnStarMap() {
        return StrategyManager::Instance().IsInStrategy() && StarNodeManager::Instance().GetNodesCount() > 0 &&
               !UIPanelMainMenu::Get()->IsVisible();
    }
    static ::Test* Console() { return Driver::Instance()->Debugger.Get(); }
    // Ctrl and back-quote pressed quickly on a screen whose frames are long: Ctrl goes down in one
    // frame, and the back-quote goes down and up and Ctrl up before the next.
    void ConsoleKeys() {
        Input::PressKey(KeyCode::LeftControl);
        Frames(1);
        Input::PressKey(KeyCode::BackQuote);
        Input::ReleaseKey(KeyCode::BackQuote);
        Input::ReleaseKey(KeyCode::LeftControl);
        Frames(2);
    }
    // Opens the console by its keys and runs a command typed into its line.
    void Type(const std::string& command) {
        if (!Console()->IsInputShown()) ConsoleKeys();
        ASSERT_TRUE(Console()->IsInputShown());
        ASSERT_TRUE(ui.Click(Console()->Input.Get()));
        ASSERT_TRUE(ui.Type(command));
        ui.PressKey(KeyCode::Return);
        Frames(2);
    }
    static Rect ScreenRectOf(const GameObject* go) { return RectTransform::Of(go)->GetScreenRect(); }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
               b.yMin() < a.yMax() - 0.5f;
    }

};

TEST_P(PointerCovers, TheDeckButtonsHoverBoxStandsBesideTheButtonWhichStillTakesTheClick) {
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, OnStarMap));
    for (const char* button : {"BtnCheckDeck", "BtnCheckCompleteDeck"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ui.WaitVisible(button));
        GameObject* go = ui.Find(button);
        ASSERT_TRUE(ui.MoveTo(button));
        UIPopDescBox* box = nullptr;
        ASSERT_TRUE(ui.WaitUntil(
            [&] {
                for (const auto& object : Engine::Get().Objects())
                    if (auto* b = object->GetComponent<UIPopDescBox>(); b && testing_support::UiDriver::IsVisible(object.get()))
                        box = b;
                return box != nullptr;
            },
            "the hover box"));
        Frames(20);  // placed a frame after it opens, then slid in
        const Rect boxRect = ScreenRectOf(box->gameObject()), buttonRect = ScreenRectOf(go);
        EXPECT_FALSE(Overlap(boxRect, buttonRect))
            << "box " << boxRect.xMin() << "," << boxRect.yMin() << " - " << boxRect.xMax() << "," << boxRect.yMax()
            << " covers the button " << buttonRect.xMin() << "," << buttonRect.yMin() << " - " << buttonRect.xMax()
            << "," << buttonRect.yMax();
        EXPECT_GE(boxRect.xMin(), -0.5f);
        EXPECT_LE(boxRect.yMax(), GetParam().height + 0.5f);
        // The upper half of the button, where a box pushed back by the screen's edge sat.
        const Vector2 upper{buttonRect.center().x, buttonRect.yMin() + buttonRect.height * 0.75f};
        GameObject* top = ui.ObjectAt(upper);
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top->transform()->IsChildOf(go->transform())) << testing_support::UiDriver::PathOf(top) << " takes the click";
        ASSERT_TRUE(ui.Click(button));
        ASSERT_TRUE(ui.WaitVisible("PanelShowCards")) << "the click opened no deck";
        ui.PressKey(KeyCode::Escape);
        ASSERT_TRUE(ui.WaitHidden("PanelShowCards"));
        ui.MoveTo(Vector2{GetParam().width * 0.5f, GetParam().height * 0.5f});
        Frames(5);
    }
}

TEST_P(PointerCovers, TheOpenConsoleLetsTheResultPanelUnderItBeClickedThroughToTheStarMap) {
    // Won with the console open: every Continue, low on the screen where the console lies, is clicked.
    Type("win");
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(Console()->IsInputShown());
    const Rect console = ScreenRectOf(Console()->gameObject());
    const Rect button = ScreenRectOf(ui.Find("PanelBattleResult/BtnContinue"));
    EXPECT_TRUE(Overlap(console, button)) << "the console lies over the Continue button";
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, OnStarMap));
    EXPECT_TRUE(Console()->IsInputShown());
    ConsoleKeys();
    EXPECT_FALSE(Console()->IsInputShown());
}

TEST_P(PointerCovers, TheConsoleKeysCloseTheConsoleOverTheDefeatPanelAndTheMainMenu) {
    Type("lose");
    const char* const quit = "PanelBattleResult/FailArea/BtnQuit";
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::UiDriver::IsSettled(ui.Find(quit)); }, "the defeat panel"));
    ASSERT_TRUE(Console()->IsInputShown());
    ConsoleKeys();
    EXPECT_FALSE(Console()->IsInputShown()) << "the console stays over the defeat panel";
    ConsoleKeys();
    EXPECT_TRUE(Console()->IsInputShown());
    // Its buttons take clicks with the console open.
    ASSERT_TRUE(ui.Click(quit));
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.IsVisible("PanelMainMenu") && !ui.IsVisible("PanelTransition"); },
                             "the main menu"));
    Frames(10);
    ASSERT_TRUE(Console()->IsInputShown());
    ConsoleKeys();
    EXPECT_FALSE(Console()->IsInputShown()) << "the console stays over the main menu";
    ConsoleKeys();
    EXPECT_TRUE(Console()->IsInputShown());
}

// The pause menu opened while the console is open shows under it: no part of the menu is drawn over
// the console's band, and where a menu button lies under the band the picture shows the band's dark
// ground, not the button.
TEST_P(PointerCovers, TheOpenConsoleStaysOverThePauseMenu) {
    ConsoleKeys();
    ASSERT_TRUE(Console()->IsInputShown());
    ASSERT_TRUE(ui.Click("BtnESC"));
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::UiDriver::IsSettled(ui.Find("PanelESC")); }, "the pause menu"));
    Frames(30);
    ASSERT_TRUE(Console()->IsInputShown());
    const Rect band = ScreenRectOf(Console()->gameObject());
    struct Drawn {
        UISortKey key;
        int depth;
        std::string path;
        Rect screen;
    };
    std::vector<Drawn> drawn;
    UIGraph::Walk([&](const GraphicVisit& v) {
        if (v.graphic->DrawColor(v.groupAlpha).a <= 0.01f || !testing_support::UiDriver::IsVisible(v.gameObject)) return;
        float x0 = v.screenCorners[0].x, x1 = x0, y0 = v.screenCorners[0].y, y1 = y0;
        for (const Vector2& c : v.screenCorners)
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        drawn.push_back({v.key, v.depth, testing_support::UiDriver::PathOf(v.gameObject), Rect::MinMaxRect(x0, y0, x1, y1)});
    });
    // In the order they are drawn.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return std::tie(a.key, a.depth) < std::tie(b.key, b.depth); });
    size_t ground = drawn.size();
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].path.ends_with("Debugger/Background")) ground = i;
    ASSERT_LT(ground, drawn.size()) << "the console's band is not drawn";
    std::vector<Rect> buttons;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].path.find("/PanelESC/") == std::string::npos || !Overlap(drawn[i].screen, band)) continue;
        EXPECT_LT(i, ground) << drawn[i].path << " is drawn over the console";
        if (drawn[i].path.ends_with("MenuInStage/BtnQuit")) buttons.push_back(drawn[i].screen);
    }
    ASSERT_FALSE(buttons.empty()) << "the pause menu's Quit button does not lie under the console's band";
    const char* keep = std::getenv("RENDER_TEST_OUT");
    const std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/console_over_pause_" +
                             std::to_string(GetParam().width) + ".png";
    ASSERT_TRUE(m_window->SaveScreenshot(path));
    auto picture = PixelImage::Load(path);
    ASSERT_TRUE(picture);
    const Vector2 c = buttons.front().center();
    const Color32 seen = picture->At(static_cast<int>(c.x), picture->height() - 1 - static_cast<int>(c.y));
    EXPECT_LT(seen.r + seen.g + seen.b, 150) << "the Quit button shows through the console's band: " << int(seen.r) << ","
                                             << int(seen.g) << "," << int(seen.b);
}

INSTANTIATE_TEST_SUITE_P(Shipped, PointerCovers, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
