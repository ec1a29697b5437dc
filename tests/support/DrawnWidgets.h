#pragma once
// Where interface graphics land in the window, for looks tests: a graphic's screen rectangle, the
// rectangle of the characters a label shows, and containment with a little slack.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <map>

#include "platform/engine/Math.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "support/Readability.h"

namespace testing_support {

// Window pixels, origin bottom-left.
inline platform::Rect ScreenRect(const platform::GraphicVisit& v) {
    float x0 = v.screenCorners[0].x, x1 = x0, y0 = v.screenCorners[0].y, y1 = y0;
    for (const platform::Vector2& c : v.screenCorners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return platform::Rect::MinMaxRect(x0, y0, x1, y1);
}

inline bool Inside(const platform::Rect& inner, const platform::Rect& outer, float slack = 1) {
    return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
           inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

// The characters a label shows, in window pixels; none for another graphic or an empty text.
inline std::optional<platform::Rect> TextBounds(const platform::GraphicVisit& v, const platform::Rect& screen) {
    auto* label = dynamic_cast<const platform::Label*>(v.graphic);
    if (!label || label->text().empty()) return std::nullopt;
    std::optional<platform::Rect> local;
    for (const platform::TextCharacterInfo& ch : label->textInfo().characterInfo) {
        if (!ch.isVisible) continue;
        platform::Rect r = platform::Rect::MinMaxRect(ch.bottomLeft.x, ch.bottomLeft.y, ch.topRight.x, ch.topRight.y);
        local = local ? platform::Rect::MinMaxRect(std::min(local->xMin(), r.xMin()), std::min(local->yMin(), r.yMin()),
                                                   std::max(local->xMax(), r.xMax()), std::max(local->yMax(), r.yMax()))
                      : r;
    }
    if (!local) return std::nullopt;
    // Local units to window pixels along the rectangle's own axes (interface widgets are not turned).
    const platform::Rect& lr = v.localRect;
    float sx = lr.width > 0 ? screen.width / lr.width : 0, sy = lr.height > 0 ? screen.height / lr.height : 0;
    return platform::Rect::MinMaxRect(screen.x + (local->xMin() - lr.x) * sx, screen.y + (local->yMin() - lr.y) * sy,
                                      screen.x + (local->xMax() - lr.x) * sx, screen.y + (local->yMax() - lr.y) * sy);
}

// The characters of one line of a label (every line when `line` is negative), in window pixels.
inline std::optional<platform::Rect> LabelTextBounds(const platform::Label* label, int line = -1) {
    if (!label || label->text().empty()) return std::nullopt;
    std::optional<platform::Rect> local;
    for (const platform::TextCharacterInfo& ch : label->textInfo().characterInfo) {
        if (!ch.isVisible || (line >= 0 && ch.lineIndex != line)) continue;
        platform::Rect r = platform::Rect::MinMaxRect(ch.bottomLeft.x, ch.bottomLeft.y, ch.topRight.x, ch.topRight.y);
        local = local ? platform::Rect::MinMaxRect(std::min(local->xMin(), r.xMin()), std::min(local->yMin(), r.yMin()),
                                                   std::max(local->xMax(), r.xMax()), std::max(local->yMax(), r.yMax()))
                      : r;
    }
    if (!local) return std::nullopt;
    auto* rect = platform::RectTransform::Of(label->gameObject());
    const platform::Rect screen = rect->GetScreenRect(), lr = rect->rect();
    float sx = lr.width > 0 ? screen.width / lr.width : 0, sy = lr.height > 0 ? screen.height / lr.height : 0;
    return platform::Rect::MinMaxRect(screen.x + (local->xMin() - lr.x) * sx, screen.y + (local->yMin() - lr.y) * sy,
                                      screen.x + (local->xMax() - lr.x) * sx, screen.y + (local->yMax() - lr.y) * sy);
}

// How many pixel rows, from the first to the last, hold ink inside a window rectangle (y up): a pixel
// that stands out (contrast 3 or more) from the colour most of the rectangle shows.
inline int InkHeight(const platform::PixelImage& image, const platform::Rect& r) {
    const int w = image.width(), h = image.height();
    std::map<uint32_t, int> counts;
    for (int y = std::max(0, int(r.yMin())); y < std::min(h, int(std::ceil(r.yMax()))); ++y)
        for (int x = std::max(0, int(r.xMin())); x < std::min(w, int(std::ceil(r.xMax()))); ++x) {
            platform::Color32 c = image.At(x, h - 1 - y);
            ++counts[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
        }
    if (counts.empty()) return 0;
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    platform::Color32 back{uint8_t(most->first >> 16), uint8_t(most->first >> 8), uint8_t(most->first), 255};
    int first = -1, last = -1;
    for (int y = std::max(0, int(r.yMin())); y < std::min(h, int(std::ceil(r.yMax()))); ++y)
        for (int x = std::max(0, int(r.xMin())); x < std::min(w, int(std::ceil(r.xMax()))); ++x)
            if (Contrast(image.At(x, h - 1 - y), back) >= 3.0f) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

}  // namespace testing_support
