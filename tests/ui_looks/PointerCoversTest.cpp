// What lies over a button must not take its clicks: the star map's deck buttons open their hover
// box beside themselves, never over themselves, and are clicked with the box up; the debug console
// takes clicks on its input line only, so the result panel under it is played with it open, and
// its keys, pressed as quickly as a player does, close it over the defeat panel and the main menu. The shipped demo stage, started
// as "--stage main_stage_demo", in an offscreen window at two sizes.
#include <gtest/gtest.h>

#include <string>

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
#include "platform/widgets/RectTransform.h"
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

INSTANTIATE_TEST_SUITE_P(Shipped, PointerCovers, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
