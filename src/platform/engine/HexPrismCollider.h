#pragma once
// A hexagonal prism collider, for hex map cells: the hexagon lies in the object's local x-z
// plane around the centre, the prism extends along local y. Pointy-top has corners on the local
// z axis, flat-top on the local x axis.
#include "platform/engine/Collider.h"

namespace platform {

enum class HexOrientation { PointyTop, FlatTop };

class HexPrismCollider : public Collider {
public:
    // Centre to corner.
    float circumradius() const { return m_circumradius; }
    void SetCircumradius(float r) { SetShape(m_circumradius, r); }
    float height() const { return m_height; }
    void SetHeight(float h) { SetShape(m_height, h); }
    HexOrientation orientation() const { return m_orientation; }
    void SetOrientation(HexOrientation o) { SetShape(m_orientation, o); }
    // Centre to the middle of a side.
    float apothem() const;

    Matrix4x4 ShapeToWorld() const override;
    Bounds UnitBounds() const override;
    bool IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const override;

private:
    float m_circumradius = 0.5f;
    float m_height = 1;
    HexOrientation m_orientation = HexOrientation::PointyTop;
};

}  // namespace platform
