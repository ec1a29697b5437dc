#pragma once
// Where interface graphics land in the window, for looks tests: a graphic's screen rectangle, the
// rectangle of the characters a label shows, and containment with a little slack.
#include <algorithm>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIGraph.h"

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

}  // namespace testing_support
