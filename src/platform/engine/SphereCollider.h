#pragma once
// A sphere collider: a centre in local space and a radius. It stays a sphere under any scale:
// the radius grows with the largest axis of the object's scale.
#include "platform/engine/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float r) { SetShape(m_radius, r); }

    Matrix4x4 ShapeToWorld() const override;
    bool IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace platform
