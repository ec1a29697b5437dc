#pragma once
// How well a text stands out from what is drawn behind it: relative luminance and the contrast ratio
// of two colours, as screen readability is usually judged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/sdl/PixelImage.h"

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

// The best contrast inside a screen rectangle (y up from the bottom) against the colour most of it
// shows, which is what lies behind the letters; 0 when the rectangle holds no pixel of the image.
inline float BestContrastIn(const platform::PixelImage& image, const platform::Rect& r) {
    const int w = image.width(), h = image.height();
    std::map<uint32_t, int> counts;
    std::vector<platform::Color32> pixels;
    for (int y = std::max(0, int(r.yMin())); y < std::min(h, int(r.yMax())); ++y)
        for (int x = std::max(0, int(r.xMin())); x < std::min(w, int(r.xMax())); ++x) {
            platform::Color32 c = image.At(x, h - 1 - y);
            pixels.push_back(c);
            ++counts[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
        }
    if (pixels.empty()) return 0;
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    platform::Color32 back{uint8_t(most->first >> 16), uint8_t(most->first >> 8), uint8_t(most->first), 255};
    float best = 1;
    for (platform::Color32 p : pixels) best = std::max(best, Contrast(p, back));
    return best;
}

}  // namespace testing_support
