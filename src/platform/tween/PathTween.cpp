/*
 * Moves a transform along a path that is built when the tween prepares, not when it is created.
 * Prepare puts the position of that moment in front of the waypoints and builds m_path; ApplyAt
 * turns eased progress into a point on it and, with a look-ahead set, has Face turn the transform.
 * Both return early on a dead link, because m_transform is a raw pointer.
 */
#include "platform/tween/PathTween.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace platform::detail {

PathTween::PathTween(Transform* transform, std::vector<Vector3> waypoints, float seconds,
                     const PathOptions& options)
    : m_transform(transform), m_waypoints(std::move(waypoints)), m_options(options) {
    duration = seconds;
}

void PathTween::Prepare() {
    if (LinkDead()) return;
    Vector3 start = m_options.local ? m_transform->localPosition() : m_transform->position();
    std::vector<Vector3> points{start};
    // Relative waypoints are all offsets from the start, not from one another.
    for (Vector3 w : m_waypoints) points.push_back(relative ? start + w : w);
    m_path = TweenPath(std::move(points), m_options.type, m_options.resolution, m_options.closed);
}

void PathTween::ApplyAt(int loop, float raw, bool) {
    if (LinkDead() || !m_path.Valid()) return;
    float e = Shape(loop, raw);
    Vector3 p = m_path.PointAt(e);
    if (loopType == LoopType::Incremental && loop > 0 && !m_options.closed)
        p += (m_path.Anchors().back() - m_path.Anchors().front()) * static_cast<float>(loop);
    if (m_options.local)
        m_transform->SetLocalPosition(p);
    else
        m_transform->SetPosition(p);
    if (m_options.lookAhead > 0) Face(e, p, loopType == LoopType::Yoyo && loop % 2 == 1);
}

void PathTween::Face(float eased, Vector3 position, bool backwards) {
    float la = backwards ? -m_options.lookAhead : m_options.lookAhead;
    auto at = [&](float f) {
        // Wraps round the closed path: 1.05 becomes 0.05 and −0.05 becomes 0.95.
        if (m_options.closed) f -= std::floor(f);
        return m_path.PointAt(f);
    };
    Vector3 dir = at(eased + la) - position;
    // At the very end nothing lies ahead: keep facing along the last stretch.
    if (dir.SqrMagnitude() < 1e-10f) dir = position - at(eased - la);
    // With no usable direction either way, the rotation stays as it is.
    if (dir.SqrMagnitude() < 1e-10f) return;
    Quaternion q = Quaternion::LookRotation(dir, m_options.up);
    if (m_options.local)
        m_transform->SetLocalRotation(q);
    else
        m_transform->SetRotation(q);
}

}  // namespace platform::detail
