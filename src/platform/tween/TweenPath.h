#pragma once
// A path through waypoints, sampled so that a progress value maps to a point at constant speed.
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

enum class PathType {
    Linear,       // straight segments between the points
    CatmullRom,   // a smooth curve through every point
    // After the start point, one triple per segment: (end point, control leaving the previous point,
    // control arriving at the end point).
    CubicBezier,
};

// "Linear", "CatmullRom" or "CubicBezier" as written; false for another name, leaving out as it was.
bool TryParsePathType(std::string_view name, PathType& out);
const char* PathTypeName(PathType type);

struct PathOptions {
    PathType type = PathType::CatmullRom;
    int resolution = 10;  // samples per segment for the constant-speed table (curves only)
    bool closed = false;  // adds a segment back to the start
    float lookAhead = 0;  // > 0: the object faces the point this fraction of the path ahead
    Vector3 up = Vector3::up();
    bool local = false;  // waypoints are local positions (in the parent's space)
};

class TweenPath {
public:
    TweenPath() = default;
    // points[0] is the start. A Bezier path whose points after the start are not whole triples logs
    // an error and is built as Linear through its points.
    TweenPath(std::vector<Vector3> points, PathType type, int resolution, bool closed);

    // The point at a fraction of the path's length; fractions outside [0, 1] clamp.
    Vector3 PointAt(float fraction) const;
    float Length() const { return m_length; }
    // Fraction of the length at which each anchor (start, waypoints, end) is reached.
    const std::vector<float>& AnchorFractions() const { return m_anchorFractions; }
    const std::vector<Vector3>& Anchors() const { return m_anchors; }
    PathType type() const { return m_type; }
    bool Valid() const { return !m_anchors.empty(); }

private:
    Vector3 Evaluate(int segment, float u) const;
    int SegmentCount() const;

    PathType m_type = PathType::Linear;
    std::vector<Vector3> m_anchors;   // the points the path passes through
    std::vector<Vector3> m_controls;  // Bezier: two per segment
    bool m_closed = false;
    int m_resolution = 10;
    // Constant-speed table: cumulative length at each sample, samples evenly spaced in parameter.
    std::vector<float> m_cumulative;
    std::vector<float> m_anchorFractions;
    float m_length = 0;
};

}  // namespace platform
