/*
 * Computes steps on a hexagonal grid from Row and Col alone. A step up raises Row + Col by one, a
 * step down lowers it by one, and a step left or right keeps the sum. No bounds are known here, so
 * a result can be negative or lie past the grid's end, and the caller has to check it.
 */
#pragma once
// A node's place in the galaxy: row and position in that row. Neighbours follow a fixed order.
#include <array>
#include <utility>

// (x = row, y = col).
using StarNodeCoordinatePair = std::pair<int, int>;

class StarNodeCoordinate {
public:
    int Row = 0;
    int Col = 0;

    StarNodeCoordinate() = default;
    StarNodeCoordinate(int row, int col) : Row(row), Col(col) {}
    void SetCoordinate(int row, int col) {
        Row = row;
        Col = col;
    }

    StarNodeCoordinatePair Self() const { return {Row, Col}; }
    StarNodeCoordinatePair UpperRight() const { return {Row, Col + 1}; }
    StarNodeCoordinatePair Right() const { return {Row - 1, Col + 1}; }
    StarNodeCoordinatePair LowerRight() const { return {Row - 1, Col}; }
    StarNodeCoordinatePair LowerLeft() const { return {Row, Col - 1}; }
    StarNodeCoordinatePair Left() const { return {Row + 1, Col - 1}; }
    StarNodeCoordinatePair UpperLeft() const { return {Row + 1, Col}; }

    // Clockwise from the upper right: (2, 3) gives (2, 4), (1, 4), (1, 3), (2, 2), (3, 2), (3, 3).
    std::array<StarNodeCoordinatePair, 6> GetNeighbours() const {
        return {UpperRight(), Right(), LowerRight(), LowerLeft(), Left(), UpperLeft()};
    }
    std::array<StarNodeCoordinatePair, 2> GetUpperNeighbours() const { return {UpperLeft(), UpperRight()}; }
    std::array<StarNodeCoordinatePair, 2> GetLeftRightNeighbours() const { return {Left(), Right()}; }
    std::array<StarNodeCoordinatePair, 2> GetLowerNeighbours() const { return {LowerLeft(), LowerRight()}; }
};
