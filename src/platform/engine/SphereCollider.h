#pragma once
// A sphere collider: a centre in local space and a radius. It stays a sphere under any scale:
// the radius grows with the largest axis of the object's scale.
#include "platform/engine/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 c) {
        m_center = c;
        ShapeChanged();
    }
    float radius() const { return m_radius; }
    void SetRadius(float r) {
        m_radius = r;
        ShapeChanged();
    }

    Matrix4x4 ShapeToWorld() const override;
    Bounds UnitBounds() const override { return Bounds({0, 0, 0}, {2, 2, 2}); }
    bool IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace platform
