#pragma once
// Pointy-top hex layout on the local X/Z plane of a grid object, and the grid component that owns it.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/hexgrid/AxialCoordinates.h"

namespace platform::hexgrid {

// Converts between coordinates and positions in the grid's local space. Size is the distance from
// a cell's centre to its corners; Y of a local position is height and plays no part.
struct HexLayout {
    float Size = 1.0f;

    Vector3 CoordinateToLocal(AxialCoordinates c) const;
    // The nearest coordinate, rounded in cube coordinates.
    AxialCoordinates LocalToCoordinate(Vector3 local) const;
    static AxialCoordinates CubeRound(float x, float y);
};

class HexGrid;

// The layout calculator of one grid: coordinates to world positions and back through the grid's
// transform.
class HexLayoutCalculator {
public:
    explicit HexLayoutCalculator(const HexGrid* grid) : m_grid(grid) {}
    Vector3 HexToWorld(AxialCoordinates c) const;
    AxialCoordinates WorldToHex(Vector3 world) const;
    Vector3 HexToLocal(AxialCoordinates c) const;
    AxialCoordinates LocalToHex(Vector3 local) const;

private:
    const HexGrid* m_grid;
};

class HexGrid : public Component {
public:
    HexGrid() : m_calculator(this) {}
    const HexLayout& Layout() const { return m_layout; }
    void SetCellSize(float size) { m_layout.Size = size; }
    const HexLayoutCalculator& Calculator() const { return m_calculator; }

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    HexLayout m_layout;
    HexLayoutCalculator m_calculator;
};

}  // namespace platform::hexgrid
