#pragma once
// Whether a 2D segment passes through a rectangle (Liang-Barsky clipping): used to keep screen
// labels off the lines drawn under them.
#include <algorithm>

#include "platform/engine/Math.h"

namespace platform {

inline bool SegmentCrossesRect(Vector2 a, Vector2 b, const Rect& r) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    float t0 = 0, t1 = 1;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {a.x - r.xMin(), r.xMax() - a.x, a.y - r.yMin(), r.yMax() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace platform
