/*
 * Describes the box as a cube from -1 to 1 on each axis plus a matrix that places it, so the ray
 * test needs no sizes.
 */
#include "platform/engine/BoxCollider.h"

#include "platform/engine/Transform.h"

namespace platform {

Matrix4x4 BoxCollider::ShapeToWorld() const {
    // Half the size, because the cube is 2 wide.
    return transform()->localToWorldMatrix() *
           Matrix4x4::TRS(center(), Quaternion::identity(), m_size * 0.5f);
}

bool BoxCollider::IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const {
    static const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    static const float halves[3] = {1, 1, 1};
    return IntersectSlabs(origin, dir, axes, halves, 3, t, normal);
}

}  // namespace platform
