// Transitions and the timed black mask on their timelines. The fixture's global settings give a
// fade of 0.3 s and a hold of 0.5 s; frames are 1/60 s.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "support/CaseName.h"
#include "support/UiFixture.h"
#include "ui/UIPanelMask.h"
#include "ui/UITransition.h"

using testing_support::UiFixture;

namespace {
// A snapshot of the two block counters. The tests compare against one taken at their start, so
// they check that a transition gives back what it took, not that the counters are zero.
struct Counters {
    int esc, cancel;
};
Counters Now() {
    return {UIPanelESC::Blocks, CancelKeyManager::Instance().Blocks};
}
}  // namespace

class Transitions : public UiFixture {
protected:
    // The frame length is set after the base set-up, and the frame counts below rely on it: 45
    // frames are 0.75 s.
    void SetUp() override {
        UiFixture::SetUp();
        SetDelta(1.0f / 60.0f);
    }
    UITransition* Panel() { return View("PanelTransition")->gameObject()->GetComponent<UITransition>(); }
    // Frames until the panel is fully hidden again.
    int FramesUntilHidden(int budget = 300) {
        // The check comes before the frame, so a panel already hidden gives 0, and a panel still
        // up after the budget gives -1. The default of 300 frames is 5 s.
        for (int i = 0; i < budget; ++i) {
            if (Panel()->IsHide()) return i;
            Frame();
        }
        return -1;
    }
};

TEST_F(Transitions, WithoutCallbacksTheScreenHoldsThenHidesAndTheCountersComeBack) {
    Counters before = Now();
    UI().StartTransition("Loading", nullptr, nullptr);
    EXPECT_TRUE(Panel()->IsShowing());
    EXPECT_TRUE(UITransition::IsTransition);
    EXPECT_EQ(UIPanelESC::Blocks, before.esc + 1);
    EXPECT_EQ(Cancel().Blocks, before.cancel + 1);
    EXPECT_TRUE(Cancel().CancelStack.empty());  // not cancellable
    ASSERT_TRUE(RunUntil([&] { return Panel()->IsShow(); }));
    EXPECT_TRUE(Panel()->Message->gameObject()->activeSelf());
    // Held for fade + hold = 0.8 s after the show ended, then hidden.
    Frames(45);
    // 45 frames are 0.75 s, just short of the 0.8 s hold, so the screen must still be up.
    EXPECT_TRUE(Panel()->IsShow());
    int more = FramesUntilHidden();
    // Above 0 rules out two cases at once: a panel that was hidden too early, and one that ran out
    // of frames.
    ASSERT_GT(more, 0);
    EXPECT_FALSE(UITransition::IsTransition);
    EXPECT_EQ(UIPanelESC::Blocks, before.esc);
    EXPECT_EQ(Cancel().Blocks, before.cancel);
}

TEST_F(Transitions, TheStartCallbackWorksWhileBlackAndTheHoldFollowsItsCompletion) {
    UIManager::Action finishWork;
    bool ended = false;
    // The start callback stores its completion action instead of calling it, which leaves the test
    // to decide when the work ends. The last argument, 1, picks the guide that is shown.
    UI().StartTransition(
        "Msg", "Title", [&](UIManager::Action done) { finishWork = done; },
        [&](UIManager::Action done) {
            ended = true;
            done();
        },
        true, false, 1);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(finishWork); }));
    EXPECT_TRUE(Panel()->Guides[1]->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->Guides[0]->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->Hourglass->gameObject()->activeSelf());
    Frames(120);  // the caller is still at work: the screen stays black
    EXPECT_TRUE(Panel()->IsShow());
    EXPECT_FALSE(ended);
    finishWork();
    // 40 frames are 0.67 s, still inside the 0.8 s hold, which counts from finishWork and not from
    // the moment the screen went black.
    Frames(40);
    EXPECT_FALSE(ended);
    ASSERT_TRUE(RunUntil([&] { return ended; }, 60));
    EXPECT_GE(FramesUntilHidden(), 0);
}

TEST_F(Transitions, WaitingForAnyKeyKeepsTheScreenUp) {
    UI().StartTransition("Msg", nullptr, nullptr, false, false, -1, true);
    ASSERT_TRUE(RunUntil([&] { return Panel()->IsWaitingAnyKey; }));
    EXPECT_TRUE(ui.IsVisible("PanelTransition/AnyKeyText"));
    for (auto& guide : Panel()->Guides) EXPECT_FALSE(guide->gameObject()->activeSelf());
    // 120 frames are 2 s, well past the usual 0.8 s hold, so only the missing key press can be
    // keeping the screen up.
    Frames(120);
    EXPECT_TRUE(Panel()->IsShow());
    ui.PressKey(platform::KeyCode::Space);
    EXPECT_FALSE(Panel()->IsWaitingAnyKey);
    EXPECT_GE(FramesUntilHidden(), 0);
}

// Pairs the order of fading and end callback with the outcome expected when that callback does not
// complete.
struct EndCase {
    bool fadeOutFirst;
    bool hides;
};
class TransitionEnds : public Transitions, public ::testing::WithParamInterface<EndCase> {};
TEST_P(TransitionEnds, AnEndCallbackThatNeverCompletes) {
    bool ended = false;
    // The end callback drops its completion action. If the fade goes first, the panel is hidden
    // all the same; otherwise it waits for a completion that does not come.
    UI().StartTransition(
        "Msg", nullptr, [&](UIManager::Action) { ended = true; }, false, false, -1, false,
        GetParam().fadeOutFirst);
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    Frames(20);  // a little over 0.3 s
    EXPECT_EQ(Panel()->IsNotVisible(), GetParam().hides);
    // Another 3.3 s, to show that the state is lasting and not a late hide.
    Frames(200);
    EXPECT_EQ(Panel()->IsHide(), GetParam().hides);
}
INSTANTIATE_TEST_SUITE_P(UITransition, TransitionEnds,
                         ::testing::Values(EndCase{true, true}, EndCase{false, false}), [](const auto& info) {
                             return std::string(info.param.fadeOutFirst ? "FadingOutFirst" : "HoldingFirst");
                         });

TEST_F(Transitions, AnInstantTransitionOnlyRunsTheCallbacks) {
    std::vector<std::string> order;
    Counters before = Now();
    UI().StartTransition(
        "Msg", [&](UIManager::Action done) { order.push_back("start"), done(); },
        [&](UIManager::Action done) { order.push_back("end"), done(); }, true, true);
    // Checked before any frame runs, so both callbacks must have been called inside
    // StartTransition itself, in this order.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end"}));
    Frames(5);
    EXPECT_TRUE(Panel()->IsHide());
    EXPECT_FALSE(UITransition::IsTransition);
    EXPECT_EQ(UIPanelESC::Blocks, before.esc);
    EXPECT_EQ(Cancel().Blocks, before.cancel);
}

TEST_F(Transitions, TheMaskCallsBackWhenFullyBlackAndReleasesItsBlock) {
    bool called = false;
    UI().ShowMaskForAWhile(0.2f, 0.1f, 0.3f, 0.2f, "", [&] { called = true; });
    EXPECT_TRUE(called);  // no title: nothing shown
    EXPECT_TRUE(UIPanelMask::Get()->IsHide());

    called = false;
    // Starts outside the range of an alpha, so a value left unset cannot pass for a real one.
    float alphaAtCall = -1;
    UIPanelMask* mask = UIPanelMask::Get();
    // The first three durations add up to 0.6 s, or 36 frames. That lies between the 25 frames
    // after which the callback must not have run and the 45 by which it must.
    UI().ShowMaskForAWhile(0.2f, 0.1f, 0.3f, 0.2f, "Sector 7", [&] {
        called = true;
        alphaAtCall = mask->CG->alpha();
    });
    EXPECT_EQ(UIPanelESC::Blocks, 1);
    EXPECT_TRUE(Cancel().CancelStack.empty());
    EXPECT_TRUE(mask->FakeMask->gameObject()->activeSelf());
    Frames(25);  // 0.42 s: still holding
    EXPECT_FALSE(called);
    ASSERT_TRUE(RunUntil([&] { return called; }, 20));
    EXPECT_FLOAT_EQ(alphaAtCall, 1.0f);
    // The block is already released at the callback, while the mask is still on the screen and has
    // yet to fade.
    EXPECT_EQ(UIPanelESC::Blocks, 0);
    EXPECT_TRUE(mask->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return mask->IsHide(); }, 60));
    EXPECT_FALSE(mask->FakeMask->gameObject()->activeSelf());
}
