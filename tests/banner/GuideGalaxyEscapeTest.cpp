// Escape on the star map of the shipped game once a line of talk is over: the pause menu opens at
// the first press, in the guide galaxy entered from the first start's guide question as in an
// ordinary galaxy after one of its ambient lines.
#include <gtest/gtest.h>

#include <string>

#include "campaign/StrategyManager.h"
#include "platform/engine/KeyCode.h"
#include "support/RunOnStarMap.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/DialogManager.h"
#include "ui/UIPanelDialog.h"

namespace {

constexpr const char* kPauseBack = "PanelESC/MenuInStrategy/BtnBack";

class StarMapEscape : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ASSERT_TRUE(testing_support::StartShippedGameAtMainMenu(ui));
    }
    // One press, as a player gives it; the menu grows in over a few frames.
    bool EscapeOpensThePauseMenu() {
        ui.PressKey(platform::KeyCode::Escape);
        return ui.WaitVisible(kPauseBack, 30);
    }

    testing_support::UiDriver ui{3000};
};

TEST_F(StarMapEscape, InTheGuideGalaxyOnceTheOpeningTalkIsOverEscapeOpensThePauseMenu) {
    ASSERT_TRUE(testing_support::PassTitle(ui, "OK"));
    auto& strategy = StrategyManager::Instance();
    ASSERT_TRUE(ui.WaitUntil([&] { return strategy.IsInStrategy() && strategy.IsInGuideGalaxy(); }, "the guide galaxy"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    UIPanelDialog* dialog = UIPanelDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ui.WaitUntil([&] { return !dialog->IsDialogShowing(); }, "the opening talk to end"));
    ui.Frames(10);
    EXPECT_FALSE(ui.IsVisible(kPauseBack));
    EXPECT_TRUE(EscapeOpensThePauseMenu()) << "the first escape after the talk opens no pause menu";
}

TEST_F(StarMapEscape, InAnOrdinaryGalaxyOnceAnAmbientLineIsOverEscapeOpensThePauseMenu) {
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
    UIPanelDialog* dialog = UIPanelDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    bool ended = false;
    DialogManager::Instance().StartDialog("main_dialog_strategy_1", [&] { ended = true; });
    ASSERT_TRUE(dialog->IsDialogShowing());
    ASSERT_TRUE(ui.WaitUntil([&] { return ended && !dialog->IsDialogShowing(); }, "the line to end", 900));
    ui.Frames(60);
    EXPECT_TRUE(EscapeOpensThePauseMenu()) << "the first escape after the line opens no pause menu";
}

}  // namespace
