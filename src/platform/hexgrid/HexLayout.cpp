/*
 * Turns axial hex coordinates into positions on the local X/Z plane and back, scaled by the cell
 * size. The calculator functions hold no layout of their own: each call asks the grid for it, so a
 * changed cell size counts from the next call. The world variants add the grid's transform around
 * the local ones.
 */
#include "platform/hexgrid/HexLayout.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace platform::hexgrid {

namespace {
constexpr float kSqrt3 = 1.7320508075688772f;
}

Vector3 HexLayout::CoordinateToLocal(AxialCoordinates c) const {
    const float x = Size * kSqrt3 * (static_cast<float>(c.X) + static_cast<float>(c.Y) * 0.5f);
    const float z = Size * 1.5f * static_cast<float>(c.Y);
    return {x, 0.0f, z};
}

AxialCoordinates HexLayout::LocalToCoordinate(Vector3 local) const {
    if (Size <= 0.0f) return {};
    const float y = (2.0f / 3.0f * local.z) / Size;
    const float x = (kSqrt3 / 3.0f * local.x - 1.0f / 3.0f * local.z) / Size;
    return CubeRound(x, y);
}

AxialCoordinates HexLayout::CubeRound(float x, float y) {
    const float z = -x - y;
    float rx = std::round(x), ry = std::round(y), rz = std::round(z);
    const float dx = std::fabs(rx - x), dy = std::fabs(ry - y), dz = std::fabs(rz - z);
    // Rebuilds the part with the largest rounding error, so the three still sum to 0: 0.45, 0.4,
    // -0.85 rounds to 0, 0, -1, and x becomes 1.
    if (dx > dy && dx > dz) rx = -ry - rz;
    else if (dy > dz) ry = -rx - rz;
    return {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
}

Vector3 HexLayoutCalculator::HexToLocal(AxialCoordinates c) const {
    return m_grid->Layout().CoordinateToLocal(c);
}

AxialCoordinates HexLayoutCalculator::LocalToHex(Vector3 local) const {
    return m_grid->Layout().LocalToCoordinate(local);
}

Vector3 HexLayoutCalculator::HexToWorld(AxialCoordinates c) const {
    return m_grid->transform()->TransformPoint(HexToLocal(c));
}

AxialCoordinates HexLayoutCalculator::WorldToHex(Vector3 world) const {
    return LocalToHex(m_grid->transform()->InverseTransformPoint(world));
}

}  // namespace platform::hexgrid
