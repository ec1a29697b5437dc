/*
 * Keeps two flat copies of the battlefield, one indexed by the box and one with a border for
 * walking, and rebuilds them only when their keys no longer match. CurrentCells refreshes the
 * cells; Current does that first and then the flags, which are laid out over the same box.
 * WalkFrom and EntryCost read the flags, so call Current before them: CurrentCells alone may leave
 * the flags out of date.
 */
#include "battlefield/CellWalkTable.h"

#include <algorithm>
#include <limits>

#include "battle/Player.h"
#include "battlefield/FogSweeper.h"
#include "battlefield/HexCell.h"

namespace {
// Index i of the box in the copy with a border.
size_t Padded(const platform::hexgrid::CoordinateBox& box, size_t i) {
    // Row and column both move one further in, and each row grows by two. With Width 3, index 4 is
    // row 1, column 1, and becomes (1 + 1) * 5 + 1 + 1 = 12.
    const size_t width = static_cast<size_t>(box.Width);
    return (i / width + 1) * (width + 2) + i % width + 1;
}
}  // namespace

const CellWalkTable& CellWalkTable::Current(const platform::hexgrid::CoordinateMap<HexCell*>* cells,
                                            const platform::hexgrid::CoordinateMap<FogSweeper*>* sweepers) {
    CurrentCells(cells);
    // s_changes is shared by all tables, so one MarkChanged makes each of them rebuild its flags
    // on its next Current.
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
        // Flags follow the box's indices, so new cells make the old flags unusable even when the
        // fog and the change count stayed the same.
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
    m_paddedWidth = m_box.empty() ? 0 : m_box.Width + 2;
    m_paddedCells.assign(m_box.empty() ? 0 : static_cast<size_t>(m_paddedWidth) * static_cast<size_t>(m_box.Height + 2),
                         nullptr);
    for (size_t i = 0; i < m_cells.size(); ++i) m_paddedCells[Padded(m_box, i)] = m_cells[i];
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
    m_paddedFlags.assign(m_paddedCells.size(), 0);
    for (size_t i = 0; i < m_flags.size(); ++i) m_paddedFlags[Padded(m_box, i)] = m_flags[i];
}

void CellWalkTable::WalkFrom(platform::hexgrid::AxialCoordinates start, int steps, uint8_t hidden,
                             std::vector<HexCell*>& out) const {
    if (steps <= 0 || m_box.empty()) return;
    // Raising the mark makes all earlier marks stale without clearing the array. It is cleared
    // only when the size changes or the counter wraps to 0, after which old marks could match
    // again.
    if (m_marks.size() != m_paddedFlags.size() || ++m_mark == 0) {
        m_marks.assign(m_paddedFlags.size(), 0);
        m_mark = 1;
    }
    // Every padded index enters the queue at most once.
    if (m_queue.size() < m_paddedFlags.size()) m_queue.resize(m_paddedFlags.size());
    const uint8_t wanted = Present | Passable;
    // One comparison tests every condition. With hidden = Fogged, judged is 11 and wanted 3: flags
    // 7 give 3 and pass, flags 15 give 11 and stop the walk. Border entries have flags 0 and fail.
    const uint8_t judged = wanted | hidden;
    const uint8_t* flags = m_paddedFlags.data();
    uint32_t* marks = m_marks.data();
    const uint32_t mark = m_mark;
    int32_t* queue = m_queue.data();
    size_t tail = 0;
    // The first ring by coordinates: the start may lie outside the box.
    if (m_box.Contains(start)) marks[Padded(m_box, m_box.IndexOf(start))] = mark;
    for (const platform::hexgrid::AxialCoordinates& dir : platform::hexgrid::Directions) {
        const platform::hexgrid::AxialCoordinates c = start + dir;
        if (!m_box.Contains(c)) continue;
        const size_t j = Padded(m_box, m_box.IndexOf(c));
        if ((flags[j] & judged) != wanted || marks[j] == mark) continue;
        marks[j] = mark;
        queue[tail++] = static_cast<int32_t>(j);
    }
    // Then ring after ring by offsets, in the order of the directions; the border stops every walk
    // before it leaves the copy.
    const int32_t w = m_paddedWidth;
    const int32_t offsets[6] = {w, 1, 1 - w, -w, -1, w - 1};
    size_t head = 0;
    // The first ring is already queued, so depth starts at 1 and steps = 1 skips this loop.
    for (int depth = 1; depth < steps && head < tail; ++depth) {
        const size_t ringEnd = tail;
        for (; head < ringEnd; ++head) {
            const int32_t at = queue[head];
            for (int32_t offset : offsets) {
                const int32_t j = at + offset;
                if ((flags[j] & judged) != wanted || marks[j] == mark) continue;
                marks[j] = mark;
                queue[tail++] = j;
            }
        }
    }
    out.reserve(out.size() + tail);
    for (size_t k = 0; k < tail; ++k) out.push_back(m_paddedCells[static_cast<size_t>(queue[k])]);
}

uint8_t CellWalkTable::HiddenFor(const Player* side) {
    return side && side->PlayerOwnership == EPlayerOwnership::Player ? Fogged : 0;
}

float CellWalkTable::EntryCost(size_t i, uint8_t hidden, bool isIgnoreUnit,
                               bool isIgnoreObsolutelyImpassableUnit) const {
    // Present is set only for a non-null cell, so the call below has one. isIgnoreUnit lifts the
    // Passable test alone, not the fog or a missing cell.
    const uint8_t flags = m_flags[i];
    if (!(flags & Present) || (flags & hidden) || !(isIgnoreUnit || (flags & Passable)))
        return std::numeric_limits<float>::infinity();
    return m_cells[i]->GetPassCost(nullptr, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
}
