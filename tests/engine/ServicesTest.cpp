/*
 * Exercises the engine's static services for random numbers, input, logging and time. Input is fed
 * by press and release calls between frames and takes effect when Frame() runs, so each input
 * expectation describes the frame run just before it. The edge answers (down, up, scroll) last one
 * frame, while the held answer stays until a release is taken in. The key name test needs no world
 * and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
using EngineServices = testing_support::WorldFixture;

// Reseeds on each call, so two calls can be compared from the same starting point. The last entry
// is a float draw scaled to a whole number, which puts both Range overloads into the compared
// sequence.
std::vector<int> Draw(uint32_t seed) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 100));
    out.push_back(static_cast<int>(Random::Range(0.0f, 1.0f) * 1e6f));
    return out;
}
}  // namespace

TEST_F(EngineServices, RandomSequencesRepeatForASeedAndRespectTheirRanges) {
    EXPECT_EQ(Draw(42), Draw(42));
    EXPECT_NE(Draw(42), Draw(43));
    Random::InitState(7);
    bool sawMin = false, sawMax = false;
    // Five values are possible, -2 to 2, so 2000 draws miss one end with a chance of (4/5)^2000.
    // The fixed seed also makes each run draw the same numbers.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);  // max is excluded
        sawMin |= v == -2;
        sawMax |= v == 2;
        float f = Random::Range(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.75f);
        // The small excess over 1 leaves room for float rounding when a point lies on the rim.
        ASSERT_LE(Random::insideUnitSphere().Magnitude(), 1.0001f);
        ASSERT_LE(Random::insideUnitCircle().Magnitude(), 1.0001f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty or reversed range gives back its first argument instead of failing: (5, 5) and (5,
    // 1) both yield 5.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST_F(EngineServices, KeysByNameAreHeldPressedAndReleasedByFrame) {
    Input::PressKey(KeyCode::LeftShift);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("LeftShift"));
    EXPECT_TRUE(Input::GetKey("LeftShift"));
    EXPECT_TRUE(Input::anyKeyDown());
    // No new press is fed here, so the down edge is gone while the key still counts as held.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown("LeftShift"));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    Input::ReleaseKey(KeyCode::LeftShift);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp("LeftShift"));
    EXPECT_FALSE(Input::GetKey("LeftShift"));
    // Unknown names and button numbers throw instead of answering false, so a typing slip cannot
    // pass for a key that is not pressed.
    EXPECT_THROW(Input::GetKey("LeftShfit"), UnknownInputName);
    EXPECT_THROW(Input::GetButtonDown("Jump2"), UnknownInputName);
    EXPECT_THROW(Input::GetMouseButton(9), UnknownInputName);
}

TEST(KeyNames, EveryLetterAndDigitRoundTrips) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        std::string name(1, c);
        auto key = KeyCodeFromName(name);
        ASSERT_TRUE(key.has_value()) << name;
        EXPECT_EQ(KeyCodeName(*key), name);
    }
    for (char c = '0'; c <= '9'; ++c) {
        // Digits go by a prefixed name: '7' is looked up as "Alpha7".
        std::string name = std::string("Alpha") + c;
        auto key = KeyCodeFromName(name);
        ASSERT_TRUE(key.has_value()) << name;
        EXPECT_EQ(KeyCodeName(*key), name);
    }
    EXPECT_FALSE(KeyCodeFromName("x").has_value()) << "names are matched exactly";
}

// A tap pressed and let go between two frames is seen down in one frame and up in the next, never
// both at once: what its release opens, its press would close again.
TEST_F(EngineServices, CancelIsEscapeAndAQuickTapIsStillSeen) {
    Input::PressKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButton("Cancel"));
    EXPECT_FALSE(Input::GetButtonUp("Cancel"));
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    EXPECT_FALSE(Input::GetButton("Cancel"));
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Cancel"));
    // Mouse buttons follow the same tap rule as keys. The third Frame() of each round ends the
    // frame in which the release is seen, before the next button starts.
    for (int button : {0, 1}) {
        Input::PressMouse(button);
        Input::ReleaseMouse(button);
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(button) && !Input::GetMouseButtonUp(button)) << "button " << button;
        Frame();
        EXPECT_TRUE(!Input::GetMouseButtonDown(button) && Input::GetMouseButtonUp(button)) << "button " << button;
        Frame();
    }
    Input::PressMouse(1);
    Input::SetMousePosition({10, 20});
    Input::AddScroll({0, 1});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    // One unit of scroll reads as 0.1 on the named axis, while mouseScrollDelta() below must fall
    // back to zero in the first frame without new scroll.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
    Frame();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.0f);
}

TEST_F(EngineServices, LogHookReceivesConditionTraceAndType) {
    struct Line {
        std::string condition, trace;
        LogType type;
    };
    std::vector<Line> lines;
    // The handler holds a reference to the local list, so it has to be removed before the test
    // returns. RemoveHandler therefore comes ahead of the ASSERT, which can leave the function
    // early.
    int id = Log::AddHandler(
        [&](const std::string& c, const std::string& t, LogType type) { lines.push_back({c, t, type}); });
    Log::Info("info");
    Log::Warning("warn");
    Log::Error("err");
    Log::Exception("thrown", "at Foo()");
    Log::RemoveHandler(id);
    Log::Info("unheard");
    // Four lines and not five: "unheard" was logged after the handler went.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].type, LogType::Log);
    EXPECT_EQ(lines[1].type, LogType::Warning);
    EXPECT_EQ(lines[2].type, LogType::Error);
    EXPECT_EQ(lines[3].type, LogType::Exception);
    EXPECT_EQ(lines[3].condition, "thrown");
    EXPECT_EQ(lines[3].trace, "at Foo()");
    // The exception line is counted under its own type and does not raise the error count to 2.
    EXPECT_EQ(Log::Count(LogType::Error), 1);
}

TEST_F(EngineServices, TimeAdvancesScaledAndUnscaled) {
    SetDelta(0.5f);
    Time::SetTimeScale(2);
    // With a delta of 0.5 and a scale of 2, each frame adds 1.0 scaled and 0.5 unscaled seconds.
    // After two frames time() is 2.0, while unscaledTime() and the realtime clock are both 1.0.
    Frames(2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 2.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 2);
}
