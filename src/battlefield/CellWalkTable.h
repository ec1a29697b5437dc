#pragma once
// What walks and path searches read of every battlefield cell, copied into flat arrays over the
// field's box: the cell, whether a unit blocks it or stands on it, and whether the fog hides it from
// the human side. Reading these from the cells themselves costs a few scattered loads per
// neighbour; the copy is made again only after something it holds changed.
#include <cstdint>
#include <vector>

#include "platform/hexgrid/CoordinateBox.h"
#include "platform/hexgrid/CoordinateMap.h"

class FogSweeper;
class HexCell;
class Player;

class CellWalkTable {
public:
    enum Flag : uint8_t {
        Present = 1,    // a cell stands here
        Passable = 2,   // no blocking unit on it
        Empty = 4,      // no unit at all on it
        Fogged = 8,     // hidden from the human side
    };

    // A unit arrived on or left a cell, a cell came or went, a fog tile was shown or hidden: the
    // next Current rebuilds.
    static void MarkChanged() { ++s_changes; }

    // The copy for these maps, rebuilt when it is not current. sweepers is none while the fog is
    // not bound, and then every cell counts as fogged.
    const CellWalkTable& Current(const platform::hexgrid::CoordinateMap<HexCell*>* cells,
                                 const platform::hexgrid::CoordinateMap<FogSweeper*>* sweepers);
    // Only the box and the cells current, rebuilt only when cells came or went: for queries that
    // read no flags, so that units and fog changing in between cost them nothing.
    const CellWalkTable& CurrentCells(const platform::hexgrid::CoordinateMap<HexCell*>* cells);

    const platform::hexgrid::CoordinateBox& Box() const { return m_box; }
    // Only for an index of the box.
    uint8_t FlagsAt(size_t i) const { return m_flags[i]; }
    HexCell* CellAt(size_t i) const { return m_cells[i]; }
    // Flags 0 (no cell) outside the box.
    uint8_t FlagsOf(platform::hexgrid::AxialCoordinates c) const {
        return m_box.Contains(c) ? m_flags[m_box.IndexOf(c)] : 0;
    }

    // The flags that hide a cell from a side: only the human side is fogged.
    static uint8_t HiddenFor(const Player* side);
    // What a path search pays to step into index i of the box for a side hidden from by `hidden`:
    // the cell's pass cost, or +infinity when no cell stands there, the fog hides it, or a blocking
    // unit stands on it while units count.
    float EntryCost(size_t i, uint8_t hidden, bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit) const;

    // The cells a breadth-first walk from start meets within `steps` steps, in the order met, the
    // start left out: only present, passable cells that `hidden` does not hide let it through.
    void WalkFrom(platform::hexgrid::AxialCoordinates start, int steps, uint8_t hidden,
                  std::vector<HexCell*>& out) const;

private:
    struct CellsKey {
        const void* Cells = nullptr;
        uint64_t CellsVersion = 0;
        bool operator==(const CellsKey&) const = default;
    };
    struct FlagsKey {
        const void* Sweepers = nullptr;
        uint64_t SweepersVersion = 0;
        uint64_t Changes = 0;
        bool operator==(const FlagsKey&) const = default;
    };
    void RebuildCells(const platform::hexgrid::CoordinateMap<HexCell*>* cells);
    void RebuildFlags(const platform::hexgrid::CoordinateMap<FogSweeper*>* sweepers);

    static inline uint64_t s_changes = 0;
    bool m_cellsBuilt = false, m_flagsBuilt = false;
    CellsKey m_cellsKey;
    FlagsKey m_flagsKey;
    platform::hexgrid::CoordinateBox m_box;
    std::vector<HexCell*> m_cells;
    std::vector<uint8_t> m_flags;
    // The flags and cells again with a border of absent cells around the box, so that a walk steps
    // to a neighbour by adding an offset and meets no edge.
    int32_t m_paddedWidth = 0;
    std::vector<uint8_t> m_paddedFlags;
    std::vector<HexCell*> m_paddedCells;
    mutable std::vector<uint32_t> m_marks;
    mutable uint32_t m_mark = 0;
    mutable std::vector<int32_t> m_queue;
};
