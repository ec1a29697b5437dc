/*
 * Places the collider in the world as a scaled unit sphere and tests rays against that unit
 * sphere, so a ray must be given in the sphere's own space.
 */
#include "platform/engine/SphereCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace platform {

Matrix4x4 SphereCollider::ShapeToWorld() const {
    Vector3 s = transform()->lossyScale();
    // Absolute values keep the radius from turning negative under mirroring: radius 0.5 with scale
    // (1, -3, 2) gives 1.5.
    float r = m_radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return Matrix4x4::TRS(transform()->TransformPoint(center()), Quaternion::identity(), {r, r, r});
}

bool SphereCollider::IntersectUnit(Vector3 o, Vector3 d, float& t, Vector3& normal) const {
    // |o + t d| = 1; a ray starting inside does not hit.
    float a = Vector3::Dot(d, d), b = Vector3::Dot(o, d), c = Vector3::Dot(o, o) - 1;
    if (a == 0 || c < 0) return false;
    // b is half the usual linear coefficient, so the factors 4 and 2 drop out.
    float disc = b * b - a * c;
    if (disc < 0) return false;
    float t0 = (-b - std::sqrt(disc)) / a;
    // With the origin outside, both roots share a sign, so a negative nearer root means the sphere
    // lies behind the ray.
    if (t0 < 0) return false;
    t = t0;
    normal = o + d * t0;
    return true;
}

}  // namespace platform
