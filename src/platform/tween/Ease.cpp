/*
 * Turns a tween's raw progress into eased progress and maps curves to and from their names.
 * Evaluate picks the formula by enum value; the power, bounce and elastic families lean on small
 * helpers, and the Back, Elastic and Flash curves also read EaseParams. Names live in one table
 * whose rows stand in enum order: TryFromName scans it, FromName adds a fallback to that, and Name
 * indexes it directly. Nothing here keeps state between calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace platform {

namespace {
constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI / 2;

// Four parabolas of the same steepness. Since n is d squared (2.75² = 7.5625), the first reaches 1
// exactly at t = 1/d. The later offsets lift each arc so that its ends touch 1 as well: the second
// has its lowest point at 1.5/d, and at its edges, 0.5/d away, it gives 0.25 + 0.75 = 1. Changing
// one number alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic curves share a period and the phase shift that makes the swing reach the amplitude.
struct Spring {
    float amplitude, period, shift;
};
// The shift makes the sine equal −1 / amplitude where the swing meets its end value, so that the
// curve lands on it. Amplitude 2 and period 0.3 give 0.3 / 2π · asin(0.5) = 0.025.
Spring MakeSpring(const EaseParams& p, float defaultPeriod) {
    float period = p.period > 0 ? p.period : defaultPeriod;
    float amplitude = p.amplitude;
    float shift;
    // For an amplitude between 0 and 1, asin(1 / amplitude) would be NaN. At exactly 1 the other
    // branch gives the same quarter period, as asin(1) is π/2.
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        shift = period / (2 * kPi) * std::asin(1 / amplitude);
    }
    return {amplitude, period, shift};
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) {
    return Power(t, n);
}
// The in curve mirrored in both directions: n = 3 and t = 0.5 give 1 − 0.125 = 0.875.
float OutPow(float t, int n) {
    return 1 - Power(1 - t, n);
}
// Plays the in curve at double speed and half height, then its mirror image; the halves meet at
// 0.5. For n = 2, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 − 0.125 = 0.875.
float InOutPow(float t, int n) {
    if (t < 0.5f) return Power(2 * t, n) / 2;
    return 1 - Power(-2 * t + 2, n) / 2;
}

struct Named {
    Ease ease;
    const char* name;
};
// Rows must follow the order of the Ease enum, since Name uses the enum value as an index.
constexpr Named kNames[] = {
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kNames) == Easing::kCount);

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds only ASCII letters, so the result doesn't depend on the locale and other bytes
        // must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace

namespace Easing {

float Evaluate(Ease ease, float t, const EaseParams& p) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // The formula alone gives 2^-10, about 0.001, at t = 0; the guard makes the curve
            // start at exactly 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // A t past 1 would put a negative number under the root; the clamp turns that into 0
            // instead of NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
        case Ease::InBack: {
            // The square term pulls the curve below the start first. With the default overshoot, t
            // = 0.5 gives about 0.3377 − 0.4254 = −0.0877, while t = 1 gives (s + 1) − s = 1.
            float s = p.overshoot;
            return (s + 1) * t * t * t - s * t * t;
        }
        case Ease::OutBack: {
            // u runs from −1 to 0, which mirrors InBack: the curve passes the end value and comes
            // back to it.
            float s = p.overshoot, u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float s = p.overshoot * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
            float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            Spring s = MakeSpring(p, 0.3f);
            float u = t - 1;
            return -(s.amplitude * std::pow(2.0f, 10 * u) * std::sin((u - s.shift) * 2 * kPi / s.period));
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            Spring s = MakeSpring(p, 0.3f);
            return s.amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s.shift) * 2 * kPi / s.period) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            Spring s = MakeSpring(p, 0.45f);
            float u = 2 * t - 1;
            float wave = std::sin((u - s.shift) * 2 * kPi / s.period);
            // The halves join at u = 0, where wave is −1 / amplitude: this one gives 0.5 and the
            // next gives −0.5 + 1.
            if (u < 0) return -0.5f * s.amplitude * std::pow(2.0f, 10 * u) * wave;
            return 0.5f * s.amplitude * std::pow(2.0f, -10 * u) * wave + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash: {
            // Swings between start and end `flashes` times.
            int n = p.flashes < 1 ? 1 : p.flashes;
            // With n = 3 the value is 1 at t = 1/3, 0 at 2/3 and 1 again at the end.
            return 0.5f - 0.5f * std::cos(kPi * static_cast<float>(n) * t);
        }
    }
    // Reached only by a value outside the enum, such as one cast from an integer, which then acts
    // as Linear.
    return t;
}

bool TryFromName(std::string_view name, Ease& out) {
    for (const auto& n : kNames)
        if (SameIgnoringCase(name, n.name)) {
            out = n.ease;
            return true;
        }
    return false;
}

Ease FromName(std::string_view name) {
    // TryFromName leaves e alone when it finds nothing, so this initial value is the fallback.
    Ease e = Ease::Linear;
    if (!TryFromName(name, e)) Log::Warning("Unknown ease '" + std::string(name) + "', using Linear");
    return e;
}

const char* Name(Ease ease) {
    // A value from outside the enum fails the range test below instead of indexing past the table.
    int i = static_cast<int>(ease);
    return (i >= 0 && i < kCount) ? kNames[i].name : "Linear";
}

}  // namespace Easing
}  // namespace platform
