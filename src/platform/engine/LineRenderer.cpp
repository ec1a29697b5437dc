/*
 * Keeps the points in one list, read as world or local positions according to a flag, and derives
 * world points and bounds from it. Width is a curve times a multiplier, and the end setters
 * rewrite both.
 */
#include "platform/engine/LineRenderer.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    // Shrinking drops points from the end; a negative count clears the list.
    m_positions.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) m_positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_positions[static_cast<size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (m_useWorldSpace) return m_positions;
    std::vector<Vector3> out;
    out.reserve(m_positions.size());
    for (Vector3 p : m_positions) out.push_back(transform()->TransformPoint(p));
    return out;
}

void LineRenderer::SetStartWidth(float width) {
    // Read before the multiplier is reset: with a constant curve of 1 and a multiplier of 2 the
    // end is 2, but would read 1 afterwards.
    float end = endWidth();
    m_widthMultiplier = 1;
    m_widthCurve = AnimationCurve::Linear(0, width, 1, end);
}

void LineRenderer::SetEndWidth(float width) {
    float start = startWidth();
    m_widthMultiplier = 1;
    m_widthCurve = AnimationCurve::Linear(0, start, 1, width);
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> points = WorldPositions();
    if (points.empty()) return Renderer::bounds();
    Bounds b(points.front(), Vector3::zero());
    for (Vector3 p : points) b.Encapsulate(p);
    float widest = 0;
    for (const Keyframe& k : m_widthCurve.keys()) widest = std::max(widest, std::fabs(k.value));
    // Pads the box for the line's thickness; absolute values make negative widths count too.
    b.Expand(widest * std::fabs(m_widthMultiplier));
    return b;
}

}  // namespace platform
