/*
 * Plays sequences of tweens, pauses and callbacks on a clock of 0.25 seconds a frame, and compares
 * the animated floats and a log of events with the expected timeline. Linear tweens make each
 * expected value a plain share of the elapsed time. The log notes the frame in which each event
 * fired, so tests that use it must advance through Step, which keeps the frame counter in line
 * with the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class Sequences : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.25f);
    }
    // Captures the float by reference, so it must live as long as the tween runs.
    TweenHandle Linear(float& v, float end, float duration) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    // Logs "name@frame" for each event, frames counted from 1.
    TweenCallback Mark(std::string name) {
        // The name is copied into the callback, but the frame number is read only when the
        // callback fires.
        return [this, name] { log.push_back(name + "@" + std::to_string(frame)); };
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counted before the frame runs, so callbacks see the number of the frame they fire
            // in.
            ++frame;
            Frame();
        }
    }
    std::vector<std::string> log;
    int frame = 0;
};

// a runs from 0 to 1 and b joins it at 0. The interval follows a, the longer of the two, and fills
// 1 to 1.5, then c runs to 2. Dividing by 0.25 gives the frames in the log: c starts at 1.5, which
// is frame 6.
TEST_F(Sequences, AppendJoinInsertIntervalAndCallbacksRunInTimelineOrder) {
    float a = 0, b = 0, c = 0;
    auto seq = Tween::Sequence()
                   .AppendCallback(Mark("begin"))
                   .Append(Linear(a, 10, 1).OnStart(Mark("a-start")).OnComplete(Mark("a-done")))
                   .Join(Linear(b, 10, 0.5f).OnComplete(Mark("b-done")))
                   .AppendInterval(0.5f)
                   .Append(Linear(c, 10, 0.5f).OnStart(Mark("c-start")))
                   .InsertCallback(0.75f, Mark("at-0.75"))
                   .AppendCallback(Mark("end"));
    seq.OnComplete(Mark("seq-done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // the nested tweens are driven by the sequence

    Step(2);  // t = 0.5: a half way, b done
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 10);
    Step(2);  // t = 1: a done, the interval begins
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(c, 0);
    Step(3);  // t = 1.75: c half way
    EXPECT_FLOAT_EQ(c, 5);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "a-start@1", "b-done@2", "at-0.75@3", "a-done@4",
                                             "c-start@6", "end@8", "seq-done@8"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, PrependAndInsertPlaceItemsByPosition) {
    float a = 0, b = 0, c = 0;
    auto seq = Tween::Sequence().Append(Linear(a, 10, 1)).Insert(0.5f, Linear(b, 10, 1));
    seq.PrependInterval(0.5f).Prepend(Linear(c, 10, 0.5f));
    // c: 0..0.5, interval to 1.0, a: 1..2, b: 1.5..2.5
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Step(2);
    EXPECT_FLOAT_EQ(c, 10);
    EXPECT_FLOAT_EQ(a, 0);
    Step(4);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 0);
    Step(2);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 5);
}

// The second tween must take its start when its turn comes, at 4. The relative end is then 4 + 2 =
// 6, and half way it stands at 5. A start read while building would have been 0.
TEST_F(Sequences, ChildrenReadTheirStartWhenReachedSoAppendedMovesChain) {
    float v = 0;
    Tween::Sequence().Append(Linear(v, 4, 1)).Append(Linear(v, 2, 1).SetRelative());
    Step(6);
    EXPECT_FLOAT_EQ(v, 5);  // 4, then half of the +2
    Step(2);
    EXPECT_FLOAT_EQ(v, 6);
}

// Five frames are 1.25 seconds, a quarter second into the second loop: a is half way again, b is
// back at 0, and the callback at the start has run twice.
TEST_F(Sequences, RestartLoopsRewindEveryChildAndYoyoPlaysTheTimelineBack) {
    float a = 0, b = 0;
    int begins = 0;
    Tween::Sequence()
        .AppendCallback([&] { ++begins; })
        .Append(Linear(a, 10, 0.5f))
        .Append(Linear(b, 10, 0.5f))
        .SetLoops(2, LoopType::Restart);
    Step(5);  // into the second loop
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(begins, 2);
    Step(3);
    EXPECT_FLOAT_EQ(b, 10);

    // The first sequence has finished after eight frames, so the floats can be reset for the next
    // one.
    a = b = 0;
    Tween::Sequence().Append(Linear(a, 10, 0.5f)).Append(Linear(b, 10, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Step(5);  // t = 1.25: b coming back
    EXPECT_FLOAT_EQ(a, 10);
    // Playing back, 1.25 seconds corresponds to 2 - 1.25 = 0.75 on the timeline, half way through
    // b and after the end of a.
    EXPECT_FLOAT_EQ(b, 5);
    Step(3);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(Sequences, NestedSequencesDelaysAndCompletion) {
    float a = 0, b = 0;
    auto inner = Tween::Sequence().Append(Linear(a, 10, 0.5f)).AppendCallback(Mark("inner-end"));
    auto outer =
        Tween::Sequence().AppendInterval(0.25f).Append(inner).Append(Linear(b, 10, 0.5f).SetDelay(0.25f));
    EXPECT_TRUE(inner.IsNested());
    // The interval of 0.25, the inner sequence of 0.5, and b with its delay, 0.25 + 0.5, make 1.5.
    // The delay counts towards the length.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Step(2);
    EXPECT_FLOAT_EQ(a, 5);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner-end@3"}));
    Step(1);  // b's delay
    EXPECT_FLOAT_EQ(b, 0);
    // Completing at 1.0 jumps to the end: b gets its final value without running, and the nested
    // sequence ends too.
    outer.Complete();
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

// Once nested, a tween is no longer steered by its own handle: the pause has no effect, and a
// still reaches 5 after two frames. Killing the sequence ends the child as well.
TEST_F(Sequences, NestedTweensAreControlledThroughTheirSequence) {
    float a = 0;
    auto child = Linear(a, 10, 1);
    auto seq = Tween::Sequence().Append(child);
    child.Pause();  // ignored with a warning: the sequence drives it
    EXPECT_EQ(Log::Count(LogType::Warning), 1);
    Tween::Sequence().Append(child);  // a tween joins one sequence only
    EXPECT_EQ(Errors(), 1);
    Step(2);
    EXPECT_FLOAT_EQ(a, 5);
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
}
}  // namespace
