/*
 * Checks how a running tween answers to its handle: stopping, pausing, rewinding, jumping and
 * retargeting, and calls made after it has gone. The fixture steps quarter-second frames and
 * builds a linear tween that starts from a fixture field and writes back to it, so by default a
 * frame adds 2.5 on the way to 10. Counters raised by the completion and kill callbacks tell a
 * natural end from a forced one. Most tests step some frames, call the handle, then compare the
 * field and the counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class TweenControl : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A quarter is exact in binary, so four frames make exactly one second and a one-second
        // tween ends on the fourth.
        SetDelta(0.25f);
    }
    // The kill callback also runs when a tween goes after completing, so one normal run raises
    // both counters.
    TweenHandle Counted(float end = 10, float duration = 1) {
        return Tween::To([this] { return value; }, [this](float x) { value = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; });
    }
    float value = 0;
    int completes = 0, kills = 0;
};

// How a tween half way through ends under each way of stopping it.
struct StopCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything; the KillAll
    // cases ignore the handle.
    void (*stop)(const TweenHandle&);
    float value;
    int completes;
};

class StoppingATween : public TweenControl, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppingATween, LeavesTheValueAndCallsBackAsAsked) {
    auto c = GetParam();
    auto h = Counted();
    Frames(2);
    c.stop(h);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.IsActive());
    // Two frames plus these four go past the tween's natural end, so a stopped tween that still
    // wrote would show here.
    Frames(4);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// All cases stop at 5, half way to 10: a plain kill leaves the value there, a completing one jumps
// to 10. Gtest builds test names from the last argument, so the names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Tween, StoppingATween,
    ::testing::Values(StopCase{"Kill", [](const TweenHandle& h) { h.Kill(); }, 5, 0},
                      StopCase{"KillCompleting", [](const TweenHandle& h) { h.Kill(true); }, 10, 1},
                      StopCase{"Complete", [](const TweenHandle& h) { h.Complete(); }, 10, 1},
                      StopCase{"CompleteQuietly", [](const TweenHandle& h) { h.Complete(false); }, 10, 0},
                      StopCase{"KillAll", [](const TweenHandle&) { Tween::KillAll(); }, 5, 0},
                      StopCase{"KillAllCompleting", [](const TweenHandle&) { Tween::KillAll(true); }, 10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenControl, PausePlayAndTogglePause) {
    std::vector<std::string> log;
    auto h = Counted().OnPlay([&] { log.push_back("play"); }).OnPause([&] { log.push_back("pause"); });
    Frame();
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    // Paused frames don't count towards the tween's time: after the toggle one frame gives 5, the
    // second quarter.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 2.5f);
    h.TogglePause();
    EXPECT_TRUE(h.IsPlaying());
    Frame();
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(TweenControl, KeptAliveTweensStayAfterCompletingAndRestart) {
    auto h = Counted().SetKeepAlive();
    Frames(4);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    h.Play();  // a complete tween needs a restart
    Frame();
    EXPECT_FLOAT_EQ(value, 10);
    h.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5);
    // Restart goes back and runs, Rewind goes back and waits, so the four frames below change
    // nothing.
    h.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(h.IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0);
    h.Kill();
    // The earlier completion didn't run the kill callback, because the tween was kept; only the
    // explicit kill does.
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenControl, ChangeEndAndStartValuesRetargetARunningTween) {
    auto h = Counted();
    Frames(2);
    h.ChangeEndValue(20.0f);  // same start, new end: three quarters of the way to 20
    Frame();
    EXPECT_FLOAT_EQ(value, 15);
    h.ChangeStartValue(16.0f);
    EXPECT_FLOAT_EQ(value, 15);  // taken on the next frame, not at once
    h.Rewind();
    // The new start shows as soon as the tween is rewound. From 16 to 20 is 4 units, so the next
    // frame gives 17.
    EXPECT_FLOAT_EQ(value, 16);
    h.Play();
    Frame();
    EXPECT_FLOAT_EQ(value, 17);
}

TEST_F(TweenControl, ChangeEndValueRestartingStartsOverFromTheCurrentValue) {
    auto h = Counted();
    Frames(2);
    h.ChangeEndValue(20.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 15);
    // The way from 15 to -5 is -20 units, so a quarter second takes off 5 and gives 10.
    h.ChangeEndValue(-5.0f, true);  // from 15, over the full second again
    Frame();
    EXPECT_FLOAT_EQ(value, 10);
    Frames(3);
    EXPECT_FLOAT_EQ(value, -5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenControl, GotoJumpsWithoutCallbacksAndIntsConvertForFloatTweens) {
    int updates = 0;
    auto h = Counted().OnUpdate([&] { ++updates; });
    // The argument is a time in seconds: 0.75 of a one-second tween to 10 is 7.5. The tween is
    // left paused there, so Play is needed for the last quarter.
    h.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(updates, 0);
    h.ChangeEndValue(20);  // an int for a float tween
    h.Play();
    Frame();
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenControl, HandlesOfGoneTweensDoNothing) {
    auto h = Counted(10, 0.25f);
    Frame();
    ASSERT_FALSE(h.IsActive());
    // Neither the start nor the end of the old tween, so a write from any call below would show.
    value = 3;
    h.SetDelay(1).SetLoops(3).OnComplete([] { FAIL(); });
    h.Restart();
    h.Play();
    h.Complete();
    h.Kill();
    h.ChangeEndValue(1.0f, true);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FLOAT_EQ(h.Elapsed(), 0);
    TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty);
}

TEST_F(TweenControl, CallbacksMayKillOrRestartTheirOwnTweenAndThrowWithoutHarm) {
    // Declared before the tween is made, because the callback captures the variable by reference
    // and uses it only once a frame runs, when it has been assigned.
    TweenHandle h;
    h = Counted().OnUpdate([&] {
        if (value >= 5) h.Kill();
    });
    int runs = 0;
    TweenHandle again;
    float other = 0;
    again = Tween::To([&] { return other; }, [&](float x) { other = x; }, 1.0f, 0.5f).OnComplete([&] {
        // Restarting from its own completion keeps the tween alive. Three runs of two frames fit
        // in the ten below, and the third run lets it go.
        if (++runs < 3) again.Restart();
    });
    Tween::DelayedCall(0.25f, [] { throw std::runtime_error("boom"); });
    Frames(10);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(again.IsActive());
    // The throw is logged as one exception, and the other tweens still reach their expected ends.
    EXPECT_EQ(Log::Count(LogType::Exception), 1);
}

TEST_F(TweenControl, DelayedCallsAndValuesWithoutOwners) {
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    std::vector<float> seen;
    Tween::Value(1, 3, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    // The setter gets a value per frame, not the start: 1 is missing from the list.
    EXPECT_EQ(seen, (std::vector<float>{2, 3}));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
}  // namespace
