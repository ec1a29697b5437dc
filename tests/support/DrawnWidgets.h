#pragma once
// Where interface graphics land in the window, for looks tests: a graphic's screen rectangle, the
// rectangle of the characters a label shows, and containment with a little slack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "support/Readability.h"
#include "support/UiDriver.h"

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

// A graphic the frame draws and where it lands.
struct Drawn {
    const platform::GraphicVisit* visit;
    platform::Rect screen;  // window pixels, origin bottom-left
};

// The graphics the frame draws, in drawing order: visible and not fully see-through. They point into
// `visits`, which must outlive them.
inline std::vector<Drawn> DrawnGraphics(std::vector<platform::GraphicVisit>& visits) {
    visits.clear();
    platform::UIGraph::Walk([&](const platform::GraphicVisit& v) { visits.push_back(v); });
    std::vector<Drawn> out;
    for (const platform::GraphicVisit& v : visits) {
        if (v.graphic->DrawColor(v.groupAlpha).a <= 0.01f) continue;
        if (!UiDriver::IsVisible(v.gameObject)) continue;
        out.push_back({&v, ScreenRect(v)});
    }
    return out;
}

inline bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

inline std::string Describe(const Drawn& d) {
    return UiDriver::PathOf(d.visit->gameObject) + fmt::format(" at ({:.0f}, {:.0f}) size {:.0f} x {:.0f}", d.screen.x,
                                                               d.screen.y, d.screen.width, d.screen.height);
}

// The picture-less images drawn white in the window, of the widgets whose path holds `within`: a
// white plate is a look that was never made. One drawn later, opaque and over all of it, hides it (a
// health bar's trail lies under the bar until damage drains).
inline std::vector<std::string> WhiteBoxes(const std::vector<Drawn>& drawn, const platform::Rect& window,
                                           std::string_view within = "") {
    auto hidden = [&](size_t i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const platform::Rect& a = drawn[i].screen;
            const platform::Rect& b = drawn[j].screen;
            if (drawn[j].visit->graphic->DrawColor(drawn[j].visit->groupAlpha).a > 0.99f && b.xMin() <= a.xMin() &&
                b.yMin() <= a.yMin() && b.xMax() >= a.xMax() && b.yMax() >= a.yMax())
                return true;
        }
        return false;
    };
    std::vector<std::string> out;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        auto* image = dynamic_cast<const platform::Image*>(d.visit->graphic);
        if (!image || image->hasSprite() || !Overlaps(d.screen, window)) continue;
        if (UiDriver::PathOf(d.visit->gameObject).find(within) == std::string::npos) continue;
        platform::Color c = image->DrawColor(d.visit->groupAlpha);
        bool white = c.r > 0.95f && c.g > 0.95f && c.b > 0.95f && c.a > 0.5f;
        if (white && d.screen.width >= 8 && d.screen.height >= 8 && !hidden(i)) out.push_back(Describe(d));
    }
    return out;
}

// Fails the running test for each white box drawn now in a window of this size under `within`.
inline void ExpectNoWhiteBoxes(int width, int height, std::string_view within, const std::string& screen = {}) {
    std::vector<platform::GraphicVisit> visits;
    const platform::Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (const std::string& box : WhiteBoxes(DrawnGraphics(visits), window, within))
        ADD_FAILURE() << (screen.empty() ? "" : screen + ": ") << box << " is a white box";
}

}  // namespace testing_support
