// The cancel stack: escape against cancel, blocks, removal order and backing out of everything.
#include <gtest/gtest.h>

#include "cards/Card.h"
#include "platform/engine/Input.h"
#include "support/UiFixture.h"

using testing_support::UiFixture;

namespace {
// Each half of the click gets its own engine step, so one frame sees the button go down and a
// later one sees it come up. With both calls before a single step, there would be no frame in
// which the button is held.
void RightClick() {
    platform::Input::PressMouse(1);
    platform::Engine::Get().Step();
    platform::Input::ReleaseMouse(1);
    platform::Engine::Get().Step();
}
}  // namespace

using CancelStack = UiFixture;

TEST_F(CancelStack, EscapeOpensThePausePanelOnlyWhenNothingIsToCancel) {
    int ran = 0;
    Cancel().AddCancelAction(CancelAction(this, "One", [&] { ++ran; }));
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_EQ(ran, 1);
    // The first escape was used up by the action, so it must not also open the panel.
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());

    // Running the action took it off the stack. This second escape finds nothing to cancel and
    // goes to the pause panel, while ran stays at 1.
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(UIPanelESC::Get()->IsVisible());
    EXPECT_EQ(ran, 1);
    // The pause panel's own action is now the newest: escape closes it again.
    ASSERT_EQ(Cancel().CancelStack.size(), 1u);
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(UIPanelESC::Get()->IsNotVisible());
}

TEST_F(CancelStack, BlocksSwitchCancellingOff) {
    int ran = 0;
    Cancel().AddCancelAction(CancelAction(this, "One", [&] { ++ran; }));
    Cancel().SetBlocked(true);
    RightClick();
    ui.PressKey(platform::KeyCode::Escape);
    // While blocked, neither input runs the action or drops it, and escape does not fall through
    // to the pause panel either.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Cancel().CancelStack.size(), 1u);
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());
    Cancel().SetBlocked(false);
    // The kept action runs now, which also empties the stack, so below only the panel's own
    // counter can hold escape back.
    RightClick();
    EXPECT_EQ(ran, 1);

    // The pause panel's own counter also keeps escape from opening it.
    UIPanelESC::AddBlock();
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());
    // The counter belongs to the class and not to one panel, so the block is taken back here.
    UIPanelESC::ReduceBlock();
}

TEST_F(CancelStack, EqualActionsAreRemovedNewestFirst) {
    std::vector<int> ran;
    Cancel().AddCancelAction(CancelAction(this, "Same", [&] { ran.push_back(1); }));
    Cancel().AddCancelAction(CancelAction(this, "Other", [&] { ran.push_back(2); }));
    Cancel().AddCancelAction(CancelAction(this, "Same", [&] { ran.push_back(3); }));
    // Actions are matched by target and name, not by callback, which is why nullptr is enough
    // here. Of the two "Same" entries the newer one (3) goes, leaving 1 and 2 on the stack, and
    // the two HandleCancel calls then run 2 before 1.
    Cancel().RemoveCancelAction(CancelAction(this, "Same", nullptr));
    Cancel().RemoveCancelAction(CancelAction(&ran, "Same", nullptr));  // another target: nothing
    ASSERT_EQ(Cancel().CancelStack.size(), 2u);
    Cancel().HandleCancel();
    Cancel().HandleCancel();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
}

TEST_F(CancelStack, ExecuteAndClearRunsNewestFirstIncludingPushedOnes) {
    std::vector<std::string> ran;
    Cancel().AddCancelAction(CancelAction(this, "A", [&] { ran.push_back("A"); }));
    Cancel().AddCancelAction(CancelAction(this, "B", [&] {
        ran.push_back("B");
        // This push happens while the stack is being cleared. C lands above A, so it runs next and
        // the order is B, C, A. Walking over a copy of the stack would miss C.
        Cancel().AddCancelAction(CancelAction(this, "C", [&] { ran.push_back("C"); }));
    }));
    Cancel().ExecuteAndClearCancelActions();
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_TRUE(Cancel().CancelStack.empty());
}

TEST_F(CancelStack, TheCardFlagIsClearedTheFrameAfterTheRelease) {
    Card::IsDoNotShowUnitPanelNext = true;
    platform::Input::PressMouse(1);
    Frame();
    platform::Input::ReleaseMouse(1);
    Frame();
    EXPECT_TRUE(Card::IsDoNotShowUnitPanelNext);  // release handlers of this frame still see it
    Frame();
    EXPECT_FALSE(Card::IsDoNotShowUnitPanelNext);
}
