#include "battlefield/CellWalkTable.h"

#include <algorithm>
#include <limits>

#include "battle/Player.h"
#include "battlefield/FogSweeper.h"
#include "battlefield/HexCell.h"

const CellWalkTable& CellWalkTable::Current(const platform::hexgrid::CoordinateMap<HexCell*>* cells,
                                            const platform::hexgrid::CoordinateMap<FogSweeper*>* sweepers) {
    CurrentCells(cells);
    const FlagsKey key{sweepers, sweepers ? sweepers->Version() : 0, s_changes};
    if (!m_flagsBuilt || !(key == m_flagsKey)) {
        RebuildFlags(sweepers);
        m_flagsKey = key;
        m_flagsBuilt = true;
    }
    return *this;
}

const CellWalkTable& CellWalkTable::CurrentCells(const platform::hexgrid::CoordinateMap<HexCell*>* cells) {
    const CellsKey key{cells, cells ? cells->Version() : 0};
    if (!m_cellsBuilt || !(key == m_cellsKey)) {
        RebuildCells(cells);
        m_cellsKey = key;
        m_cellsBuilt = true;
        m_flagsBuilt = false;
    }
    return *this;
}

void CellWalkTable::RebuildCells(const platform::hexgrid::CoordinateMap<HexCell*>* cells) {
    m_box = cells ? cells->Bounds() : platform::hexgrid::CoordinateBox{};
    m_cells.assign(m_box.Area(), nullptr);
    if (!cells) return;
    for (const auto& [c, cell] : *cells)
        if (cell && m_box.Contains(c)) m_cells[m_box.IndexOf(c)] = cell;
}

void CellWalkTable::RebuildFlags(const platform::hexgrid::CoordinateMap<FogSweeper*>* sweepers) {
    m_flags.assign(m_box.Area(), 0);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const HexCell* cell = m_cells[i];
        if (!cell) continue;
        FogSweeper* const* sweeper = sweepers ? sweepers->Find(m_box.At(i)) : nullptr;
        const bool shown = sweeper && *sweeper && (*sweeper)->IsShow();
        m_flags[i] = static_cast<uint8_t>(Present | (cell->IsPassable() ? Passable : 0) |
                                          (cell->IsEmpty() ? Empty : 0) | (shown ? 0 : Fogged));
    }
}

void CellWalkTable::BeginMarks() const {
    if (m_marks.size() != m_flags.size() || ++m_mark == 0) {
        m_marks.assign(m_flags.size(), 0);
        m_mark = 1;
    }
}

uint8_t CellWalkTable::HiddenFor(const Player* side) {
    return side && side->PlayerOwnership == EPlayerOwnership::Player ? Fogged : 0;
}

float CellWalkTable::EntryCost(size_t i, uint8_t hidden, bool isIgnoreUnit,
                               bool isIgnoreObsolutelyImpassableUnit) const {
    const uint8_t flags = m_flags[i];
    if (!(flags & Present) || (flags & hidden) || !(isIgnoreUnit || (flags & Passable)))
        return std::numeric_limits<float>::infinity();
    return m_cells[i]->GetPassCost(nullptr, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
}
