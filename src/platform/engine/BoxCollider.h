#pragma once
// A box collider: a centre and full size in the object's local space.
#include "platform/engine/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return m_size; }
    void SetSize(Vector3 s) { SetShape(m_size, s); }

    Matrix4x4 ShapeToWorld() const override;
    bool IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const override;

private:
    Vector3 m_size = Vector3::one();
};

}  // namespace platform
