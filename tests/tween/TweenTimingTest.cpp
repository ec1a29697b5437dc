/*
 * Checks how time turns into a tween's value: durations, delays, loops, time scales, speed-based
 * lengths and the value types that can be interpolated. The fixture steps quarter-second frames
 * and its linear tween reads and writes one float field, so a test can list the exact value after
 * each frame. The start is read from that field, which is why tests set it before making a tween.
 * Other tests use local variables when two tweens must run side by side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class TweenTiming : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.25f);
    }
    TweenHandle FloatTween(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float x) { value = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Values after each of n frames.
    std::vector<float> Record(int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            Frame();
            out.push_back(value);
        }
        return out;
    }
    float value = 0;
};

TEST_F(TweenTiming, RunsOverItsDurationThenCompletesAndGoes) {
    int completes = 0;
    auto h = FloatTween(10, 1).OnComplete([&] { ++completes; });
    // The tween counts as active from its creation, before a frame has run.
    EXPECT_EQ(Tween::ActiveCount(), 1);
    EXPECT_EQ(Record(4), (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
    Frame();
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
    int starts = 0;
    auto h = FloatTween(10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
    Frame();
    value = 2;  // changed during the delay: the tween starts from here
    EXPECT_FALSE(h.IsStarted());
    // This second frame uses up the delay exactly and starts the tween with no time left over.
    // From 2 to 10 over four frames is then 2 a frame.
    Frame();
    EXPECT_TRUE(h.IsStarted());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Record(4), (std::vector<float>{4, 6, 8, 10}));
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTiming, RestartLoopsBeginAgainFromTheStart) {
    int steps = 0;
    FloatTween(10, 1).SetLoops(2, LoopType::Restart).OnStepComplete([&] { ++steps; });
    // The fourth frame falls on the border of the loops and shows 0, the start of the second, not
    // 10. Only the last loop ends on 10.
    EXPECT_EQ(Record(8), (std::vector<float>{2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTiming, YoyoLoopsPlayBackAndIncrementalLoopsCarryOn) {
    FloatTween(10, 1).SetLoops(2, LoopType::Yoyo);
    // The second loop runs backwards, so a finished pair of loops leaves the value at the start.
    EXPECT_EQ(Record(8), (std::vector<float>{2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}));
    EXPECT_EQ(Tween::ActiveCount(), 0);

    value = 0;
    FloatTween(10, 1).SetLoops(2, LoopType::Incremental);
    // The second loop starts from where the first ended and adds the same 10 again.
    EXPECT_EQ(Record(8), (std::vector<float>{2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}));
}

TEST_F(TweenTiming, EndlessLoopsNeverComplete) {
    int steps = 0, completes = 0;
    auto h =
        FloatTween(10, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
    Frames(100);
    EXPECT_TRUE(h.IsPlaying());
    // 100 frames are 25 seconds, which hold 50 loops of half a second.
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(completes, 0);
    // Endless tweens report -1 as their duration, so callers can't use it as a length in seconds.
    EXPECT_EQ(h.Duration(), -1);
    EXPECT_FLOAT_EQ(value, 0);  // an even number of half-second loops: back at the start
}

TEST_F(TweenTiming, ElapsedCountsLoopsAndPercentage) {
    auto h = FloatTween(10, 1).SetLoops(2).SetKeepAlive();
    Frames(5);
    EXPECT_FLOAT_EQ(h.Elapsed(), 1.25f);
    // With false the time is counted within the current loop: 1.25 seconds is one whole loop and
    // 0.25 of the next. Over both loops it is 1.25 of 2, or 0.625.
    EXPECT_FLOAT_EQ(h.Elapsed(false), 0.25f);
    EXPECT_FLOAT_EQ(h.ElapsedPercentage(), 0.625f);
    EXPECT_FLOAT_EQ(h.ElapsedPercentage(false), 0.25f);
    EXPECT_EQ(h.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(h.Duration(), 2);
}

TEST_F(TweenTiming, UnscaledTweensGoOnWhileTheGameIsPaused) {
    float real = 0;
    auto scaled = FloatTween(10, 1);
    auto unscaled = Tween::To([&] { return real; }, [&](float x) { real = x; }, 10.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0);
    // A time scale of zero holds the scaled tween without pausing it, so it still counts as
    // playing and goes on once the scale is back.
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FLOAT_EQ(real, 10);
    EXPECT_FALSE(unscaled.IsActive());
    Time::SetTimeScale(1);
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTiming, GlobalAndPerTweenTimeScalesMultiply) {
    float b = 0;
    FloatTween(10, 1);
    Tween::To([&] { return b; }, [&](float x) { b = x; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTimeScale(0.5f);
    Tween::SetTimeScale(2);
    Frame();
    // A frame of 0.25 doubled is half a second, hence 5. The other tween halves that again and
    // gets 0.25 seconds, hence 2.5.
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(b, 2.5f);
}

TEST_F(TweenTiming, SpeedBasedRelativeAndFromChangeWhatTheNumbersMean) {
    // 4 units at 8 units per second: half a second.
    auto speed = FloatTween(4, 8).SetSpeedBased();
    Frame();
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_FLOAT_EQ(speed.Duration(), 0.5f);
    Frame();
    EXPECT_FALSE(speed.IsActive());

    value = 3;
    // The end is taken as an offset from the start: 3 plus 2 is 5.
    FloatTween(2, 1).SetRelative();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 5);

    value = 3;
    FloatTween(7, 1).From();  // jumps to 7 at once, plays back to 3
    EXPECT_FLOAT_EQ(value, 7);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 3);

    value = 0;
    // With an argument, From sets only the start and the end stays 10, so half way is 8. Without
    // one, the given end becomes the start.
    FloatTween(10, 1).From(6.0f);
    EXPECT_FLOAT_EQ(value, 6);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTiming, TypedTweensInterpolateEachType) {
    int i = 0;
    Vector2 v2;
    Vector3 v3;
    Color c = Color::black();
    Quaternion q = Quaternion::identity();
    // The handle is passed by value, yet the ease reaches the tween, since a copy refers to the
    // same one.
    auto lin = [](TweenHandle h) { h.SetEase(Ease::Linear); };
    lin(Tween::To([&] { return i; }, [&](int x) { i = x; }, 10, 1.0f));
    lin(Tween::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{4, 8}, 1.0f));
    lin(Tween::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{4, 8, -4}, 1.0f));
    // Black is opaque and the target transparent, so alpha falls while the other channels rise and
    // all four meet at 0.5.
    lin(Tween::To([&] { return c; }, [&](Color x) { c = x; }, Color::white().WithAlpha(0), 1.0f));
    lin(Tween::To([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 90, 0), 1.0f));
    Frames(2);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(v2, (Vector2{2, 4}));
    EXPECT_EQ(v3, (Vector3{2, 4, -2}));
    EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Compared by angle, because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0, 0.01f);
}
}  // namespace
