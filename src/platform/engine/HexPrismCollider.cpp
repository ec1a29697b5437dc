/*
 * Describes the prism as a unit shape, with circumradius 1 and y from -1 to 1, plus a matrix that
 * scales it to its real size, so the bounds and the ray test need only the orientation.
 */
#include "platform/engine/HexPrismCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace platform {

namespace {
constexpr float Apothem = 0.86602540378f;  // of a unit-circumradius hexagon: sqrt(3) / 2
constexpr float Half = 0.5f;
}  // namespace

float HexPrismCollider::apothem() const {
    return m_circumradius * Apothem;
}

Matrix4x4 HexPrismCollider::ShapeToWorld() const {
    // The unit prism is 2 tall, hence half the height: a height of 3 scales y by 1.5.
    Vector3 scale{m_circumradius, m_height * 0.5f, m_circumradius};
    return transform()->localToWorldMatrix() * Matrix4x4::TRS(center(), Quaternion::identity(), scale);
}

Bounds HexPrismCollider::UnitBounds() const {
    bool pointy = m_orientation == HexOrientation::PointyTop;
    // Corners reach 1 along one axis and side middles about 0.866 along the other; the orientation
    // swaps x and z.
    return Bounds({0, 0, 0}, {pointy ? 2 * Apothem : 2.0f, 2.0f, pointy ? 2.0f : 2 * Apothem});
}

bool HexPrismCollider::IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const {
    // Three pairs of sides and the two caps; side normals point at the middles of the sides.
    static const Vector3 pointy[4] = {{1, 0, 0}, {Half, 0, Apothem}, {-Half, 0, Apothem}, {0, 1, 0}};
    static const Vector3 flat[4] = {{Apothem, 0, Half}, {0, 0, 1}, {-Apothem, 0, Half}, {0, 1, 0}};
    // Distances from the centre to each pair of faces, in the order of the normals above.
    static const float halves[4] = {Apothem, Apothem, Apothem, 1};
    const Vector3* normals = m_orientation == HexOrientation::PointyTop ? pointy : flat;
    return IntersectSlabs(origin, dir, normals, halves, 4, t, normal);
}

}  // namespace platform
