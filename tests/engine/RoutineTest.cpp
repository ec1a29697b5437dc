/*
 * Checks how coroutines run on a host component: when each kind of wait resumes, how nested
 * routines hand control and exceptions back, and what ends a routine early. A routine runs at once
 * up to its first wait, and after that each frame resumes those whose wait is over. The tests
 * write to a log or to counters passed in by reference and compare them with the number of frames
 * stepped. Stopping, deactivating or destroying the host and shutting down the engine are the ways
 * a routine ends before its last line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Adds nothing to Component; it is there only so that there is something to start routines on.
class Host : public Component {};

class Routines : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> log;
};

// The log is held by reference across the waits, so it must outlive the routine. The tests pass
// the fixture's member for that reason.
Routine Waits(std::vector<std::string>& log, float scaled, float real) {
    log.push_back("start");
    co_await WaitForSeconds{scaled};
    log.push_back("scaled@" + std::to_string(Time::frameCount()));
    co_await WaitForSecondsRealtime{real};
    log.push_back("real@" + std::to_string(Time::frameCount()));
}
}  // namespace

TEST_F(Routines, RunSynchronouslyToTheFirstWait) {
    // The log comes in as a parameter, because a coroutine keeps its parameters in its own frame.
    // Captures stay in the lambda object, which would then have to outlive the routine.
    auto r = [](std::vector<std::string>& l) -> Routine {
        l.push_back("a");
        co_await NextFrame{};
        l.push_back("b");
    };
    auto h = host->StartCoroutine(r(log));
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_TRUE(h.IsRunning());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    SetDelta(0.1f);
    Time::SetTimeScale(0);
    auto scaledOnly = [](bool& done) -> Routine {
        co_await WaitForSeconds{0.25f};
        done = true;
    };
    auto realOnly = [](bool& done) -> Routine {
        co_await WaitForSecondsRealtime{0.25f};
        done = true;
    };
    bool scaledDone = false, realDone = false;
    host->StartCoroutine(scaledOnly(scaledDone));
    host->StartCoroutine(realOnly(realDone));
    // Two frames are 0.2 s, short of 0.25; the third reaches 0.3. The scaled wait gains nothing in
    // these frames or in the 20 that follow, and needs its own three frames once the scale is 1
    // again.
    Frames(2);
    EXPECT_FALSE(realDone);
    Frame();  // 0.3 s of real time
    EXPECT_TRUE(realDone);
    Frames(20);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(1);
    Frames(3);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, WaitForSecondsEndsOnTheFrameThatReachesTheTime) {
    SetDelta(0.1f);
    host->StartCoroutine(Waits(log, 0.3f, 0.2f));
    Frames(10);
    // The second wait starts counting on the frame where the first one ended. 0.3 s takes three
    // frames, and 0.2 s more takes two, which gives frame 5.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "scaled@3", "real@5"}));
}

TEST_F(Routines, NestedRoutinesResumeTheirParentAndPassExceptionsUp) {
    auto child = [](std::vector<std::string>& l) -> Routine {
        l.push_back("child-start");
        co_await NextFrame{};
        l.push_back("child-end");
    };
    auto parent = [&](std::vector<std::string>& l) -> Routine {
        l.push_back("parent-start");
        // Awaiting a routine runs it at once up to its own first wait. When it ends, the parent
        // goes on in the same frame, hence "parent-after@1", and starts the second child there
        // too. That child ends in frame 2.
        co_await child(l);
        l.push_back("parent-after@" + std::to_string(Time::frameCount()));
        co_await child(l);
        l.push_back("parent-end");
    };
    host->StartCoroutine(parent(log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after@1",
                                             "child-start", "child-end", "parent-end"}));

    auto thrower = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("inner failure");
    };
    auto catcher = [&](std::string& caught) -> Routine {
        try {
            // The exception is thrown a frame later, while the inner routine is being resumed, and
            // still comes out at this co_await, where an ordinary catch can take it.
            co_await thrower();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    std::string caught;
    host->StartCoroutine(catcher(caught));
    Frame();
    EXPECT_EQ(caught, "inner failure");
}

TEST_F(Routines, StoppedWithTheirHostAndOneByOne) {
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    int a = 0, b = 0, c = 0;
    auto ha = host->StartCoroutine(forever(a));
    host->StartCoroutine(forever(b));
    Frames(2);
    host->StopCoroutine(ha);
    Frames(2);
    // Each routine ticks once at its start and once per frame. The first is stopped after two
    // frames and keeps 3; the second runs through four and has 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    // Deactivating the host stops its routines; they don't come back on reactivation.
    host->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(b, 5);
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(b, 5);
    // Destroying the host stops them too.
    host->StartCoroutine(forever(c));
    Destroy(host->gameObject());
    Frames(3);
    EXPECT_EQ(c, 2);  // ran at start and in the frame it was destroyed in
    EXPECT_EQ(Engine::Get().LiveRoutineCount(), 0u);
}

TEST_F(Routines, AHostThatRanManyForgetsTheEndedOnesAndStillStopsEveryLiveOne) {
    // Enough starts for the host's list to be thinned several times on the way.
    auto once = []() -> Routine { co_return; };
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    // Sized in full beforehand, since the routines keep references to its elements and growing the
    // vector would leave those dangling.
    std::vector<int> ticks(100, 0);
    RoutineHandle first;
    for (int i = 0; i < 300; ++i) {
        // Every third start runs for ever and the rest end at once. Of 300 starts, i = 0, 3, up to
        // 297 stay live and fill slots 0 to 99, while 200 end.
        if (i % 3 != 0) {
            host->StartCoroutine(once());
            continue;
        }
        auto h = host->StartCoroutine(forever(ticks[static_cast<std::size_t>(i / 3)]));
        if (i == 0) first = h;
    }
    EXPECT_EQ(host->RunningRoutineCount(), 100);
    Frame();
    // The oldest handle must still stop its own routine after the list has been thinned. If the
    // wrong one were stopped, first would go on running.
    host->StopCoroutine(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(host->RunningRoutineCount(), 99);
    host->gameObject()->SetActive(false);
    Frames(2);
    // One tick at the start and one in the single frame before the stop make 2. The two frames
    // after deactivation must add none, for the other 99 as well.
    EXPECT_EQ(ticks[0], 2);
    for (std::size_t k = 1; k < ticks.size(); ++k) EXPECT_EQ(ticks[k], 2) << "routine " << k;
    EXPECT_EQ(host->RunningRoutineCount(), 0);
    EXPECT_EQ(Engine::Get().LiveRoutineCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveHostFailsWithAnError) {
    host->gameObject()->SetActive(false);
    auto r = []() -> Routine { co_return; };
    auto h = host->StartCoroutine(r());
    // The routine is refused, not kept for later: the handle is not running and one error is
    // counted.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Errors(), 1);
}

TEST_F(Routines, WaitUntilEndOfFrameAndSelfStop) {
    bool flag = false;
    auto until = [](bool& f, std::vector<std::string>& l) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        l.push_back("until@" + std::to_string(Time::frameCount()));
        // EndOfFrame resumes within the frame it was awaited in, so both entries carry frame 3,
        // the first frame run after the flag was set.
        co_await EndOfFrame{};
        l.push_back("eof@" + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(until(flag, log));
    Frames(2);
    flag = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"until@3", "eof@3"}));

    RoutineHandle self;
    auto stopper = [&](int& after) -> Routine {
        // The first wait is needed because a routine starts inside StartCoroutine, before the
        // returned handle has been assigned to self. By the next frame the handle is there to be
        // stopped.
        co_await NextFrame{};
        host->StopCoroutine(self);
        ++after;  // runs on until the next wait
        co_await NextFrame{};
        ++after;
    };
    int after = 0;
    self = host->StartCoroutine(stopper(after));
    Frames(3);
    // The stop takes effect at the second wait, so the increment before it runs and the one after
    // it doesn't.
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, StillSuspendedAtShutdownTheyAreDestroyedWithWhatTheyHold) {
    // Counts its own destruction. One sits in each coroutine frame, so the total shows how many
    // frames were really destroyed along with their locals.
    struct Held {
        int& destroyed;
        ~Held() { ++destroyed; }
    };
    int destroyed = 0;
    auto inner = [](int& count) -> Routine {
        Held held{count};
        co_await WaitForSeconds{100};
    };
    auto outer = [inner](int& count) -> Routine {
        Held held{count};
        // The inner routine's frame hangs on this wait, so the outer one can't end first. Shutdown
        // has to take down both.
        co_await inner(count);
    };
    host->StartCoroutine(outer(destroyed));
    auto waiting = [](int& count) -> Routine {
        Held held{count};
        // The condition is never true and the other wait lasts 100 s, so after three frames every
        // routine is still suspended and nothing has been destroyed.
        co_await WaitUntil{[] { return false; }};
    };
    host->StartCoroutine(waiting(destroyed));
    Frames(3);
    EXPECT_EQ(destroyed, 0);
    Engine::Get().Shutdown();
    EXPECT_EQ(destroyed, 3);  // both frames of the nested pair and the waiting one
    EXPECT_EQ(Engine::Get().LiveRoutineCount(), 0u);
    EXPECT_TRUE(Engine::Get().Objects().empty());
}
