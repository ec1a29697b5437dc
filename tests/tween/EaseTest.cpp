/*
 * Checks the easing curves against fixed reference values, first by evaluating them directly and
 * then by running tweens and reading the animated float after each frame. Time moves only when a
 * test runs a frame, by the amount given to SetDelta, so that call has to come before the
 * stepping. Further tests cover the lookup of a curve by name, with its warning and linear
 * fallback, and the shaping of a tween by a custom function or by changed parameters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Reference values from the textbook curves, computed independently.
struct EaseCase {
    Ease ease;
    // Expected share of the way at 0, 0.25, 0.5 and 1 of the duration. It may leave the range 0 to
    // 1: InBack is below zero at the quarter, and OutBack is at about 1.088 half way.
    float at0, at25, at50, at100;
};

class EaseCurve : public testing_support::WorldFixture, public ::testing::WithParamInterface<EaseCase> {};

// The direct checks cover the formula; the tween checks that the same formula is applied between a
// real start and end value. For InQuad the first frame gives 10 + 10 * 0.0625 = 10.625.
TEST_P(EaseCurve, MatchesTheCurveDirectlyAndThroughATween) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), c.at0, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.at25, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.at50, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), c.at100, 1e-5f);

    // A tween from 10 to 20 over one second, stepped in quarters, shows the same shape.
    SetDelta(0.25f);
    // The tween reads and writes this variable through the two lambdas, so 10 is its start value.
    float v = 10;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 20.0f, 1.0f).SetEase(c.ease);
    Frame();
    EXPECT_NEAR(v, 10 + 10 * c.at25, 1e-4f);
    Frame();
    EXPECT_NEAR(v, 10 + 10 * c.at50, 1e-4f);
    // Two frames at once, because the table holds no value for 0.75.
    Frames(2);
    EXPECT_FLOAT_EQ(v, 10 + 10 * c.at100);
}

// The In and Out forms of a curve mirror each other, Out(t) = 1 - In(1 - t), so their values at
// 0.5 add up to 1: 0.25 and 0.75 for Quad. This is a quick check for a new row. For InOut the
// middle is 0.5. Flash does not climb steadily: it is higher at the quarter than at the half. The
// enum names become the test names, so each curve can appear only once.
INSTANTIATE_TEST_SUITE_P(
    Tween, EaseCurve,
    ::testing::Values(EaseCase{Ease::Linear, 0.000000f, 0.250000f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InSine, 0.000000f, 0.076120f, 0.292893f, 1.000000f},
                      EaseCase{Ease::OutSine, 0.000000f, 0.382683f, 0.707107f, 1.000000f},
                      EaseCase{Ease::InOutSine, 0.000000f, 0.146447f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InQuad, 0.000000f, 0.062500f, 0.250000f, 1.000000f},
                      EaseCase{Ease::OutQuad, 0.000000f, 0.437500f, 0.750000f, 1.000000f},
                      EaseCase{Ease::InOutQuad, 0.000000f, 0.125000f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InCubic, 0.000000f, 0.015625f, 0.125000f, 1.000000f},
                      EaseCase{Ease::OutCubic, 0.000000f, 0.578125f, 0.875000f, 1.000000f},
                      EaseCase{Ease::InOutCubic, 0.000000f, 0.062500f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InQuart, 0.000000f, 0.003906f, 0.062500f, 1.000000f},
                      EaseCase{Ease::OutQuart, 0.000000f, 0.683594f, 0.937500f, 1.000000f},
                      EaseCase{Ease::InOutQuart, 0.000000f, 0.031250f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InQuint, 0.000000f, 0.000977f, 0.031250f, 1.000000f},
                      EaseCase{Ease::OutQuint, 0.000000f, 0.762695f, 0.968750f, 1.000000f},
                      EaseCase{Ease::InOutQuint, 0.000000f, 0.015625f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InExpo, 0.000000f, 0.005524f, 0.031250f, 1.000000f},
                      EaseCase{Ease::OutExpo, 0.000000f, 0.823223f, 0.968750f, 1.000000f},
                      EaseCase{Ease::InOutExpo, 0.000000f, 0.015625f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InCirc, 0.000000f, 0.031754f, 0.133975f, 1.000000f},
                      EaseCase{Ease::OutCirc, 0.000000f, 0.661438f, 0.866025f, 1.000000f},
                      EaseCase{Ease::InOutCirc, 0.000000f, 0.066987f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InBack, 0.000000f, -0.064137f, -0.087698f, 1.000000f},
                      EaseCase{Ease::OutBack, 0.000000f, 0.817410f, 1.087697f, 1.000000f},
                      EaseCase{Ease::InOutBack, 0.000000f, -0.099682f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InElastic, 0.000000f, -0.005524f, -0.015625f, 1.000000f},
                      EaseCase{Ease::OutElastic, 0.000000f, 0.911612f, 1.015625f, 1.000000f},
                      EaseCase{Ease::InOutElastic, 0.000000f, 0.011969f, 0.500000f, 1.000000f},
                      EaseCase{Ease::InBounce, 0.000000f, 0.027344f, 0.234375f, 1.000000f},
                      EaseCase{Ease::OutBounce, 0.000000f, 0.472656f, 0.765625f, 1.000000f},
                      EaseCase{Ease::InOutBounce, 0.000000f, 0.117188f, 0.500000f, 1.000000f},
                      EaseCase{Ease::Flash, 0.000000f, 0.853553f, 0.500000f, 1.000000f}),
    [](const auto& info) { return std::string(Easing::Name(info.param.ease)); });

class EaseByName : public testing_support::WorldFixture {};

TEST_F(EaseByName, EveryNameFindsItsEaseAndUnknownOnesWarnAndGiveLinear) {
    // The cast relies on the enum values running from 0 to kCount - 1 without gaps.
    for (int i = 0; i < Easing::kCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::FromName(Easing::Name(e)), e) << Easing::Name(e);
    }
    EXPECT_EQ(Easing::FromName("outback"), Ease::OutBack);  // names ignore case
    // No known name may warn. It also fixes the starting point for the exact counts below.
    EXPECT_EQ(Log::Count(LogType::Warning), 0);

    EXPECT_EQ(Easing::FromName("OutWobble"), Ease::Linear);
    EXPECT_EQ(Log::Count(LogType::Warning), 1);

    SetDelta(0.25f);
    float v = 0;
    // A name given to SetEase takes the same fallback: a second warning, and a linear tween that
    // stands at 0.25 after a quarter of its second.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase("NoSuchEase");
    EXPECT_EQ(Log::Count(LogType::Warning), 2);
    Frame();
    EXPECT_FLOAT_EQ(v, 0.25f);
}

// Both tweens are read after one frame of 0.5, half way through.
TEST_F(EaseByName, ACustomCurveAndEaseParametersShapeTheTween) {
    SetDelta(0.5f);
    float a = 0, b = 0;
    Tween::To([&] { return a; }, [&](float x) { a = x; }, 10.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    EaseParams big;
    big.overshoot = 3;
    Tween::To([&] { return b; }, [&](float x) { b = x; }, 10.0f, 1.0f).SetEase(Ease::OutBack, big);
    Frame();
    // The custom curve gives 0.5 cubed, which is 0.125, so the value is 10 * 0.125 = 1.25.
    EXPECT_FLOAT_EQ(a, 1.25f);
    EXPECT_NEAR(b, 10 * Easing::Evaluate(Ease::OutBack, 0.5f, big), 1e-4f);
    // The check before this would also pass if the parameters were ignored everywhere. This one
    // proves that they change the curve.
    EXPECT_GT(b, 10 * Easing::Evaluate(Ease::OutBack, 0.5f));  // more overshoot than the default
}
}  // namespace
