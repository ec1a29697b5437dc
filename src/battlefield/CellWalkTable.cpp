#include "battlefield/CellWalkTable.h"

#include <algorithm>

#include "battlefield/FogSweeper.h"
#include "battlefield/HexCell.h"

const CellWalkTable& CellWalkTable::Current(const platform::hexgrid::CoordinateMap<HexCell*>* cells,
                                            const platform::hexgrid::CoordinateMap<FogSweeper*>* sweepers) {
    const Key key{cells, cells ? cells->Version() : 0, sweepers, sweepers ? sweepers->Version() : 0, s_changes};
    if (!m_built || !(key == m_key)) {
        Rebuild(cells, sweepers);
        m_key = key;
        m_built = true;
    }
    return *this;
}

void CellWalkTable::Rebuild(const platform::hexgrid::CoordinateMap<HexCell*>* cells,
                            const platform::hexgrid::CoordinateMap<FogSweeper*>* sweepers) {
    m_box = cells ? cells->Bounds() : platform::hexgrid::CoordinateBox{};
    m_cells.assign(m_box.Area(), nullptr);
    m_flags.assign(m_box.Area(), 0);
    if (!cells) return;
    for (const auto& [c, cell] : *cells) {
        if (!cell || !m_box.Contains(c)) continue;
        const size_t i = m_box.IndexOf(c);
        FogSweeper* const* sweeper = sweepers ? sweepers->Find(c) : nullptr;
        const bool shown = sweeper && *sweeper && (*sweeper)->IsShow();
        m_cells[i] = cell;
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
