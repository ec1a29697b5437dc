#pragma once
// Path distances from one cell to every cell at once, for the callers that would otherwise ask the
// cell manager for them pair by pair (the computer sides' grading): the same numbers, from one
// sweep over the field instead of two searches per pair.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/hexgrid/CoordinateBox.h"

class HexCell;
class Player;

// One number per coordinate of the field's box, grown by a ring of coordinates without cells so a
// sweep steps to a neighbour without testing the box's edge.
struct PathDistances {
    static constexpr int None = std::numeric_limits<int>::max();
    platform::hexgrid::CoordinateBox Box;
    std::vector<int> Values;

    // None for a cell outside the box.
    int To(const HexCell* cell) const;
};

// What every path search of a side reads of the field at one moment: per coordinate of the box (as
// grown above), the cell standing there, its cost to enter (+infinity when it may not be entered)
// and whether it is empty. Two searches over equal copies give equal answers.
struct PathCostField {
    platform::hexgrid::CoordinateBox Box;
    std::vector<HexCell*> Cells;
    std::vector<float> Costs;
    std::vector<uint8_t> Empty;
    // The costs as integers (0: may not be entered), filled when one sweep answers as the searches
    // do: every cost a whole number from 1 to MaxSweptCost and no more cells than a search takes.
    std::vector<int32_t> Steps;
    bool Sweepable = false;
    // The cost every enterable cell shares, or 0 when they differ.
    int32_t UniformStep = 0;
    size_t CellCount = 0;

    static constexpr int32_t MaxSweptCost = 64;
    // Index offsets of the six directions, in their fixed order.
    std::array<std::ptrdiff_t, 6> Offsets{};

    bool SameField(const PathCostField& o) const {
        return Box.MinX == o.Box.MinX && Box.MinY == o.Box.MinY && Box.Width == o.Box.Width &&
               Box.Height == o.Box.Height && Cells == o.Cells && Costs == o.Costs && Empty == o.Empty;
    }
    // The index of cell when it is the cell standing at its coordinates, else none.
    std::optional<size_t> IndexOf(const HexCell* cell) const;
};

// The lists of cells the cell manager measures a side's distances to.
enum class PathGoal { MyBaseline, OpponentBaseline, MyPylon, OpponentPylon };

// Distances asked many times over one state of the field: a sweep from a cell, or the nearest of a
// list of cells, is made at its first use and kept until Refresh finds the field changed. A caller
// that lets frames pass between its questions refreshes after each pause.
class PathDistanceCache {
public:
    PathDistanceCache(Player* side, bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit);
    // Reads the field again and forgets every sweep when anything a path search reads differs; the
    // goal lists are taken again at their next use.
    void Refresh();
    // CellManager::GetPathFindDistance(side, from, to, ...).
    int Distance(HexCell* from, HexCell* to);
    // CellManager::GetDistanceBetweenCellAndCells(side, cells, to, ...) without its target cell.
    int DistanceToNearest(const std::vector<HexCell*>& cells, HexCell* to);
    // CellManager::GetDistanceBetweenMyBaseline(side, to, ...) and its three kin, by goal.
    int DistanceTo(PathGoal goal, HexCell* to);

private:
    static constexpr size_t MaxNearestLists = 8;
    const PathDistances& From(HexCell* from);
    Player* m_side;
    bool m_isIgnoreUnit, m_isIgnoreObsolutelyImpassableUnit;
    PathCostField m_field, m_read;
    std::unordered_map<HexCell*, PathDistances> m_from;
    std::vector<std::pair<std::vector<HexCell*>, PathDistances>> m_nearest;
    std::array<std::optional<std::vector<HexCell*>>, 4> m_goals;
};
