#pragma once
// How well a text stands out from what is drawn behind it: relative luminance and the contrast ratio
// of two colours, as screen readability is usually judged.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Math.h"

namespace testing_support {

inline float Luminance(platform::Color32 c) {
    auto channel = [](uint8_t v) {
        float s = v / 255.0f;
        return s <= 0.03928f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

inline float Contrast(platform::Color32 a, platform::Color32 b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace testing_support
