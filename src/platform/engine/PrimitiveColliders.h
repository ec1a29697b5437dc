#pragma once
// The colliders whose shape is one value beside the centre: a box (its full size in the object's
// local space) and a sphere (its radius; it stays a sphere under any scale, the radius growing with
// the largest axis of the object's scale).
#include "platform/engine/Collider.h"

namespace platform {

// Holds the kind's one shape value; each kind places its unit shape and tests rays against it.
template <class TKind, class TValue>
class OneValueCollider : public Collider {
public:
    Matrix4x4 ShapeToWorld() const override;
    bool IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const override;

protected:
    explicit OneValueCollider(TValue value) : m_value(value) {}
    TValue m_value;
};

class BoxCollider final : public OneValueCollider<BoxCollider, Vector3> {
public:
    BoxCollider() : OneValueCollider(Vector3::one()) {}
    Vector3 size() const { return m_value; }
    void SetSize(Vector3 s) { SetShape(m_value, s); }
};

class SphereCollider final : public OneValueCollider<SphereCollider, float> {
public:
    SphereCollider() : OneValueCollider(0.5f) {}
    float radius() const { return m_value; }
    void SetRadius(float r) { SetShape(m_value, r); }
};

template <>
Matrix4x4 OneValueCollider<BoxCollider, Vector3>::ShapeToWorld() const;
template <>
bool OneValueCollider<BoxCollider, Vector3>::IntersectUnit(Vector3, Vector3, float&, Vector3&) const;
template <>
Matrix4x4 OneValueCollider<SphereCollider, float>::ShapeToWorld() const;
template <>
bool OneValueCollider<SphereCollider, float>::IntersectUnit(Vector3, Vector3, float&, Vector3&) const;

}  // namespace platform
