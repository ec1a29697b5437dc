#pragma once
// A box collider: a centre and full size in the object's local space.
#include "platform/engine/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 c) {
        m_center = c;
        ShapeChanged();
    }
    Vector3 size() const { return m_size; }
    void SetSize(Vector3 s) {
        m_size = s;
        ShapeChanged();
    }

    Matrix4x4 ShapeToWorld() const override;
    Bounds UnitBounds() const override { return Bounds({0, 0, 0}, {2, 2, 2}); }
    bool IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one();
};

}  // namespace platform
