#pragma once
// Easing curves: how a tween's eased progress follows its raw progress, by enum, by name or by a
// function of our own.
#include <functional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
};

// A custom curve: raw progress in [0, 1] to eased progress (0 at 0 and 1 at 1 for a clean finish).
using EaseFunction = std::function<float(float)>;

// Tuning for the curves that take it; the defaults give the familiar shapes.
struct EaseParams {
    float overshoot = 1.70158f;  // Back
    float amplitude = 1.0f;      // Elastic; values below 1 act as 1
    float period = 0.0f;         // Elastic; 0 picks 0.3 (0.45 for InOutElastic)
    int flashes = 3;             // Flash: odd counts end on the end value, even ones on the start
};

namespace Easing {
float Evaluate(Ease ease, float t, const EaseParams& params = {});
// Case-insensitive; an unknown name logs a warning and gives Linear.
Ease FromName(std::string_view name);
// False for an unknown name, leaving out untouched and logging nothing.
bool TryFromName(std::string_view name, Ease& out);
const char* Name(Ease ease);
inline constexpr int kCount = static_cast<int>(Ease::Flash) + 1;
}  // namespace Easing

}  // namespace platform
