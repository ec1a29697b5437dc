/*
 * Checks timers with and without handles: which calls run at once, which clock a delay follows,
 * and what happens to a timer whose host is missing or inactive. Most tests create the root, set
 * timers, then step frames and look at what has fired; one leaves the root out on purpose, and the
 * last checks the scaled time deltas alone. A handle of 0 means that no timer is pending, either
 * because the callback has already run or because the timer was refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "core/AppRoot.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "presentation/MainScene.h"
#include "support/CaseName.h"

namespace {

using Timers = CoreFixture;

// Sets a timer from inside a frame, as game code does, and records the frame it fired in.
struct Setter : platform::Component {
    float delay = 0;
    bool ignoreTimeScale = false;
    // Here and below, -1 means that it has not happened yet; frame numbers are never negative.
    long long setFrame = -1;
    long long firedFrame = -1;
    // Starts at a value that neither an immediate call (0) nor the first timer (1) returns.
    uint32_t handle = 99;
    void Update() override {
        // Sets one timer only, on the first update.
        if (setFrame >= 0) return;
        setFrame = platform::Time::frameCount();
        handle = TimerManager::Instance().SetTimer(
            delay, [this] { firedFrame = platform::Time::frameCount(); }, ignoreTimeScale);
    }
};

// The six calls return 1, 0, 0, 0, 2, 3: calls that run at once use up no number, and scaled and
// unscaled timers share one count.
TEST_F(Timers, HandlesCountFromOneAndImmediateCallsTakeNone) {
    MakeRoot();
    auto& timers = TimerManager::Instance();
    int ran = 0;
    EXPECT_EQ(timers.SetTimer(1.0f, [&] { ++ran; }), 1u);
    EXPECT_EQ(timers.SetTimer(0.0f, [&] { ++ran; }), 0u);
    EXPECT_EQ(ran, 1) << "a zero delay runs inside the call";
    EXPECT_EQ(timers.SetTimer(-3.0f, [&] { ++ran; }), 0u);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(timers.SetTimer(1e-9f, [&] { ++ran; }), 0u) << "approximately zero counts as zero";
    EXPECT_EQ(timers.SetTimer(2.0f, [&] { ++ran; }), 2u);
    EXPECT_EQ(timers.SetTimer(
                  0.5f, [&] { ++ran; }, true),
              3u);
}

struct ShortCase {
    float delay;
    bool ignoreTimeScale;
    bool sameFrame;  // fires at the end of the frame it was set in
};
class ShortDelays : public CoreFixture, public ::testing::WithParamInterface<ShortCase> {};

// The clocks differ at 0.015 s: a scaled timer of that length still fires in the frame it was set,
// an unscaled one waits. At 0.01 s both fire in that frame, and at 0.016 s the scaled one waits
// too.
TEST_P(ShortDelays, RunAtTheEndOfTheFrameOrOnTheirClock) {
    MakeRoot();
    // Frames of 5 ms are shorter than every delay tested, so one that runs on its clock cannot be
    // due in its first frame.
    SetDelta(0.005f);
    auto* s = platform::GameObject::Create("Setter")->AddComponent<Setter>();
    s->delay = GetParam().delay;
    s->ignoreTimeScale = GetParam().ignoreTimeScale;
    Frame();
    ASSERT_GE(s->setFrame, 0);
    if (GetParam().sameFrame) {
        EXPECT_EQ(s->firedFrame, s->setFrame);
    } else {
        EXPECT_EQ(s->firedFrame, -1);
        // Twenty frames make 0.1 s, ample for the longest delay of 0.016 s.
        ASSERT_TRUE(RunUntil([&] { return s->firedFrame >= 0; }, 20));
        EXPECT_GT(s->firedFrame, s->setFrame);
    }
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist(s->handle)) << "the entry goes before the callback";
}
INSTANTIATE_TEST_SUITE_P(TimerManager, ShortDelays,
                         ::testing::Values(ShortCase{0.01f, false, true}, ShortCase{0.01f, true, true},
                                           ShortCase{0.015f, false, true}, ShortCase{0.015f, true, false},
                                           ShortCase{0.016f, false, false}),
                         [](const auto& info) {
                             // Names must be unique within the suite, and 0.01 and 0.015 each
                             // occur twice, so the clock is part of the name.
                             return testing_support::CaseNameOf(
                                 "{} s {}", info.param.delay,
                                 info.param.ignoreTimeScale ? "unscaled" : "scaled");
                         });

TEST_F(Timers, ScaledTimersStopAtTimeScaleZeroUnscaledOnesGoOn) {
    MakeRoot();
    SetDelta(0.1f);
    bool scaled = false, unscaled = false;
    TimerManager::Instance().SetTimer(1.0f, [&] { scaled = true; });
    TimerManager::Instance().SetTimer(
        1.0f, [&] { unscaled = true; }, true);
    TimeUtil::SetTimeScale(0);
    // 0.9 s of real time, just short of the delay; the next three frames bring it to 1.2 s.
    Frames(9);
    EXPECT_FALSE(unscaled);
    Frames(3);
    EXPECT_TRUE(unscaled);
    Frames(30);
    EXPECT_FALSE(scaled);
    // The scaled timer gained nothing while the scale was 0, so it still needs its full second:
    // twelve frames give 1.2 s.
    TimeUtil::SetTimeScale(1);
    Frames(12);
    EXPECT_TRUE(scaled);
}

TEST_F(Timers, StoppedTimersNeverRunAndStoppingTwiceOrFromTheCallbackIsHarmless) {
    MakeRoot();
    auto& timers = TimerManager::Instance();
    int ran = 0;
    uint32_t a = timers.SetTimer(0.2f, [&] { ++ran; });
    uint32_t b = timers.SetTimer(
        0.2f, [&] { ++ran; }, true);
    timers.StopTimer(a);
    timers.StopTimer(b);
    timers.StopTimer(a);
    // 0 is what an immediate call returns, so a caller may hand it back without checking.
    timers.StopTimer(0);
    uint32_t self = 0;
    // Captured by reference, because the handle is known only after SetTimer returns; the delay is
    // above zero, so the callback runs after that.
    self = timers.SetTimer(0.1f, [&] {
        ++ran;
        timers.StopTimer(self);
    });
    Frames(30);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Errors(), 0);
}

// With the last argument false the timer depends on a MainScene component. A missing or inactive
// one refuses it with 0, and the refused calls use up no handle, so the first accepted timer gets
// 1.
TEST_F(Timers, AMissingOrInactiveHostDropsTheTimer) {
    MakeRoot();
    auto& timers = TimerManager::Instance();
    int ran = 0;
    EXPECT_EQ(timers.SetTimer(
                  0.1f, [&] { ++ran; }, false, false),
              0u)
        << "no main scene yet";
    auto* host = platform::GameObject::Create("Host")->AddComponent<MainScene>();
    host->gameObject()->SetActive(false);
    EXPECT_EQ(timers.SetTimer(
                  0.1f, [&] { ++ran; }, host, false),
              0u);
    host->gameObject()->SetActive(true);
    uint32_t h = timers.SetTimer(
        0.1f, [&] { ++ran; }, false, false);
    EXPECT_EQ(h, 1u);
    host->gameObject()->SetActive(false);  // its waiting step stops with it
    Frames(20);
    EXPECT_EQ(ran, 0);
    // An existing entry therefore does not mean that the callback will still come.
    EXPECT_TRUE(timers.IsTimerExist(h)) << "the entry stays until stopped";
    timers.StopTimer(h);
    EXPECT_FALSE(timers.IsTimerExist(h));
}

// Set in the order 0, 3, 2, 1 but run by due time: zero inside the call, then the next-frame one,
// then 0.15 s, then 0.3 s.
TEST_F(Timers, ForgetfulTimersRunOnceOnTheirClock) {
    MakeRoot();
    SetDelta(0.1f);
    std::vector<int> order;
    TimerManager::Instance().SetTimerAndForget(0.0f, [&] { order.push_back(0); });
    TimerManager::Instance().SetTimerAndForget(0.3f, [&] { order.push_back(3); });
    TimerManager::Instance().SetTimerAndForget(
        0.15f, [&] { order.push_back(2); }, true);
    TimerManager::Instance().SetNextFrameAndForget([&] { order.push_back(1); });
    EXPECT_EQ(order, (std::vector<int>{0}));
    Frames(10);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// Each frame adds 0.1 × 0.5 = 0.05 s of game time, so the 0.3 s timer is still waiting after five
// frames and has fired after eight, at 0.4 s.
TEST_F(Timers, ForgetfulTimersWithoutARootStillRunOnGameTime) {
    ASSERT_EQ(AppRoot::Root(), nullptr);
    SetDelta(0.1f);
    platform::Time::SetTimeScale(0.5f);
    std::vector<int> order;
    TimerManager::Instance().SetNextFrameAndForget([&] { order.push_back(1); });
    TimerManager::Instance().SetTimerAndForget(0.3f, [&] { order.push_back(3); });
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frames(3);
    EXPECT_EQ(order, (std::vector<int>{1})) << "0.25 s of game time has passed, not 0.3";
    Frames(3);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    // The scale is global, so it is put back before the test ends.
    platform::Time::SetTimeScale(1);
}

// Runs without a fixture, so it resets the world itself. A step of 0.5 s gives cards 0.5 × 2 =
// 1.0, while units, whose scale was not touched, get 0.5.
TEST(TimeUtilScales, DerivedDeltasFollowTheirScales) {
    platform::ResetWorld();
    platform::Engine::Get().Step(0.5f);
    TimeUtil::CardTimeScale = 2;
    EXPECT_FLOAT_EQ(TimeUtil::CardDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(TimeUtil::UnitDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(TimeUtil::UIDeltaTime(), TimeUtil::DeltaTime());
    // Also brings the static card scale back to 1, so the 2 set above does not outlast the test.
    platform::ResetWorld();
    EXPECT_FLOAT_EQ(TimeUtil::CardTimeScale, 1.0f);
}

}  // namespace
