/*
 * Builds a path from waypoints and finds the point at a given fraction of its length. The
 * constructor sorts the input into anchors and controls, then steps Evaluate along the segments
 * and stores the running length in m_cumulative. PointAt reads that table backwards, turning a
 * length into a segment and a curve parameter for Evaluate. Both rely on m_resolution being the
 * sample count the table was built with.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace platform {

namespace {
struct PathTypeNameEntry {
    PathType type;
    const char* name;
};
constexpr PathTypeNameEntry kPathTypeNames[] = {
    {PathType::Linear, "Linear"}, {PathType::CatmullRom, "CatmullRom"}, {PathType::CubicBezier, "CubicBezier"}};
}  // namespace

bool TryParsePathType(std::string_view name, PathType& out) {
    for (const auto& entry : kPathTypeNames)
        if (name == entry.name) {
            out = entry.type;
            return true;
        }
    return false;
}

const char* PathTypeName(PathType type) {
    for (const auto& entry : kPathTypeNames)
        if (entry.type == type) return entry.name;
    return "Linear";
}

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution, bool closed)
    : m_type(type), m_closed(closed), m_resolution(std::max(1, resolution)) {
    // The code below reads m_anchors[0], so an empty list stops here; the tables stay empty and
    // Valid() answers false.
    if (points.empty()) return;
    if (type == PathType::CubicBezier) {
        size_t rest = points.size() - 1;
        // Seven points leave a rest of 6, hence two segments: anchors are points 0, 1 and 4,
        // controls are 2, 3, 5 and 6. A lone start point is refused too.
        if (rest == 0 || rest % 3 != 0) {
            Log::Error(
                "A cubic Bezier path needs (end, control, control) triples after its start; moving in "
                "straight lines instead");
            m_type = PathType::Linear;
            m_anchors = std::move(points);
        } else {
            m_anchors.push_back(points[0]);
            for (size_t i = 1; i < points.size(); i += 3) {
                m_anchors.push_back(points[i]);
                m_controls.push_back(points[i + 1]);
                m_controls.push_back(points[i + 2]);
            }
            if (closed) {
                // The closing segment has no controls of its own: a straight one in thirds.
                Vector3 a = m_anchors.back(), b = m_anchors.front();
                // These go in last, where Evaluate looks for the closing segment's pair: at twice
                // the segment index.
                m_controls.push_back(Vector3::LerpUnclamped(a, b, 1.0f / 3));
                m_controls.push_back(Vector3::LerpUnclamped(a, b, 2.0f / 3));
            }
        }
    } else {
        m_anchors = std::move(points);
    }
    if (m_anchors.size() < 2) m_closed = false;

    const int segments = SegmentCount();
    // A straight segment already has constant speed in its parameter, so one sample measures it
    // exactly.
    const int samples = m_type == PathType::Linear ? 1 : m_resolution;
    m_resolution = samples;
    // Entry 0 is length 0 and each sample adds one entry, so segment s begins at entry s *
    // samples. Three segments of 10 samples make 31 entries, and anchor 2 sits at entry 20.
    m_cumulative.assign(1, 0.0f);
    Vector3 prev = m_anchors[0];
    for (int s = 0; s < segments; ++s)
        for (int j = 1; j <= samples; ++j) {
            Vector3 p = Evaluate(s, static_cast<float>(j) / static_cast<float>(samples));
            m_cumulative.push_back(m_cumulative.back() + Vector3::Distance(prev, p));
            prev = p;
        }
    m_length = m_cumulative.back();
    // The bound is inclusive, so a closed path of 4 anchors gets 5 fractions, the last being its
    // return to the start. If all points coincide, the fractions are 0 rather than a division by
    // zero.
    for (int a = 0; a <= segments; ++a) {
        float at = m_cumulative[static_cast<size_t>(a * samples)];
        m_anchorFractions.push_back(m_length > 0 ? at / m_length : 0.0f);
    }
}

int TweenPath::SegmentCount() const {
    if (m_anchors.size() < 2) return 0;
    int n = static_cast<int>(m_anchors.size());
    return m_closed ? n : n - 1;
}

Vector3 TweenPath::Evaluate(int segment, float u) const {
    const int n = static_cast<int>(m_anchors.size());
    const Vector3 a = m_anchors[static_cast<size_t>(segment)];
    const Vector3 b = m_anchors[static_cast<size_t>((segment + 1) % n)];
    // The anchors themselves come out exactly, so the path passes through its points.
    if (u <= 0) return a;
    if (u >= 1) return b;
    switch (m_type) {
        case PathType::Linear:
            return Vector3::LerpUnclamped(a, b, u);
        case PathType::CatmullRom: {
            Vector3 p0, p3;
            // An open end has no neighbour, so one is mirrored through the end point. On one axis,
            // a = 2 and b = 5 give p0 = -1, and the curve leaves a with slope (5 + 1) / 2 = 3, the
            // same as b - a.
            if (segment > 0)
                p0 = m_anchors[static_cast<size_t>(segment - 1)];
            else
                p0 = m_closed ? m_anchors[static_cast<size_t>(n - 1)] : a + (a - b);
            if (segment + 2 < n)
                p3 = m_anchors[static_cast<size_t>(segment + 2)];
            else
                p3 = m_closed ? m_anchors[static_cast<size_t>((segment + 2) % n)] : b + (b - a);
            float u2 = u * u, u3 = u2 * u;
            return ((a * 2.0f) + (b - p0) * u + (p0 * 2.0f - a * 5.0f + b * 4.0f - p3) * u2 +
                    (a * 3.0f - p0 - b * 3.0f + p3) * u3) *
                   0.5f;
        }
        case PathType::CubicBezier: {
            Vector3 c1 = m_controls[static_cast<size_t>(segment * 2)];
            Vector3 c2 = m_controls[static_cast<size_t>(segment * 2 + 1)];
            float v = 1 - u;
            return a * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + b * (u * u * u);
        }
    }
    return b;
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (m_anchors.empty()) return {};
    const int segments = SegmentCount();
    if (segments == 0 || m_length <= 0) return m_anchors[0];
    if (fraction <= 0) return m_anchors[0];
    if (fraction >= 1) return m_closed ? m_anchors[0] : m_anchors.back();
    float target = fraction * m_length;
    // Finds the first entry beyond the target and steps back to the sample before it. With entries
    // 0, 1, 3, 6, 10 and 2 samples per segment, fraction 0.4 gives target 4, i = 2 and local 1/3,
    // so segment 1 at u = 1/6.
    auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), target);
    size_t i = static_cast<size_t>(std::distance(m_cumulative.begin(), it)) - 1;
    // If rounding lifts the target to the full length there is no entry beyond it; using the last
    // interval keeps i + 1 inside the table.
    if (i >= m_cumulative.size() - 1) i = m_cumulative.size() - 2;
    float span = m_cumulative[i + 1] - m_cumulative[i];
    float local = span > 0 ? (target - m_cumulative[i]) / span : 0;
    int segment = static_cast<int>(i) / m_resolution;
    float u =
        (static_cast<float>(static_cast<int>(i) % m_resolution) + local) / static_cast<float>(m_resolution);
    return Evaluate(segment, u);
}

}  // namespace platform
