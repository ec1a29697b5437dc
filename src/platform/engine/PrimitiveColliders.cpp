/*
 * Each collider is a unit shape, a box from -1 to 1 or a sphere of radius 1, that ShapeToWorld
 * places in the world and IntersectUnit tests in its own space. The ray direction there need not
 * be unit length, as t counts in multiples of it.
 */
#include "platform/engine/PrimitiveColliders.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace platform {

template <>
Matrix4x4 OneValueCollider<BoxCollider, Vector3>::ShapeToWorld() const {
    // The unit box is 2 wide, hence the half: a size of 4 scales it by 2, giving edges at -2 and
    // 2.
    return transform()->localToWorldMatrix() * Matrix4x4::TRS(center(), Quaternion::identity(), m_value * 0.5f);
}

template <>
bool OneValueCollider<BoxCollider, Vector3>::IntersectUnit(Vector3 origin, Vector3 dir, float& t,
                                                           Vector3& normal) const {
    static const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    static const float halves[3] = {1, 1, 1};
    return IntersectSlabs(origin, dir, axes, halves, 3, t, normal);
}

template <>
Matrix4x4 OneValueCollider<SphereCollider, float>::ShapeToWorld() const {
    Vector3 s = transform()->lossyScale();
    // Absolute values keep the radius positive under mirroring: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    float r = m_value * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return Matrix4x4::TRS(transform()->TransformPoint(center()), Quaternion::identity(), {r, r, r});
}

template <>
bool OneValueCollider<SphereCollider, float>::IntersectUnit(Vector3 o, Vector3 d, float& t, Vector3& normal) const {
    // |o + t d| = 1; a ray starting inside does not hit.
    float a = Vector3::Dot(d, d), b = Vector3::Dot(o, d), c = Vector3::Dot(o, o) - 1;
    if (a == 0 || c < 0) return false;
    // With b as half the usual linear term, the factors 4 and 2 drop out. From (0, 0, -3) along
    // (0, 0, 1): a = 1, b = -3, c = 8, disc = 1, so t0 = 2.
    float disc = b * b - a * c;
    if (disc < 0) return false;
    float t0 = (-b - std::sqrt(disc)) / a;
    if (t0 < 0) return false;
    t = t0;
    normal = o + d * t0;
    return true;
}

}  // namespace platform
