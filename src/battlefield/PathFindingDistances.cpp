// Every cell's path distance from one cell in one sweep.
//
// A path search (PathFind) is an A* that stops when it first queues its end, tries a second search
// around units when the first arrives, and walks toward the nearest cell it took when it does not.
// With whole step costs of at least 1 its answers are those of a plain sweep:
// - the first search arrives at the cheapest cost through units: its estimate never exceeds the
//   cost left by more than 0.00001 a step, too little to prefer a route dearer by a whole step;
// - the second one, when it arrives, at the cheapest cost around units, and it is taken when its
//   path has no more steps than the first one's. When both costs are equal so is the answer; when
//   they differ and the cheapest paths of either search do not all have one number of steps, that
//   cell is searched pair-wise;
// - a search that cannot arrive takes every cell it can reach, each at its cheapest cost, and the
//   first of those nearest the end (by hex distance) is the one of them it reaches cheapest.
#include "battlefield/PathFindingDistances.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

#include "battlefield/CellManager.h"
#include "battlefield/CellWalkTable.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindStruct.h"

using platform::hexgrid::AxialCoordinates;
using platform::hexgrid::CoordinateBox;

namespace {
constexpr int None = PathDistances::None;

// One sweep's costs and, for uneven costs, the fewest and most steps among its cheapest paths.
struct Sweep {
    std::vector<int> cost, fewest, most;
};

}  // namespace

struct PathSweepScratch {
    Sweep through, around;
    std::vector<uint32_t> queue;
    // For cells the start's part of the field does not hold: the hex distance to its nearest cells
    // and the cheapest cost among them.
    std::vector<std::pair<int, int>> nearest;
    PathCostField field;
};

namespace {

// Breadth-first over the enterable cells, every step costing the same.
void SweepEven(const PathCostField& f, size_t start, std::vector<int>& cost, std::vector<uint32_t>& queue) {
    cost.assign(f.Steps.size(), None);
    queue.clear();
    cost[start] = 0;
    queue.push_back(static_cast<uint32_t>(start));
    const int step = f.UniformStep;
    for (size_t head = 0; head < queue.size(); ++head) {
        const size_t at = queue[head];
        const int next = cost[at] + step;
        for (const std::ptrdiff_t offset : f.Offsets) {
            const size_t to = static_cast<size_t>(static_cast<std::ptrdiff_t>(at) + offset);
            if (f.Steps[to] == 0 || cost[to] != None) continue;
            cost[to] = next;
            queue.push_back(static_cast<uint32_t>(to));
        }
    }
}

// Cheapest first over the enterable cells (the empty ones only, with emptyOnly). Every cheapest
// predecessor of a cell is settled before it, since a step costs at least 1.
void SweepUneven(const PathCostField& f, size_t start, bool emptyOnly, Sweep& s) {
    const size_t n = f.Steps.size();
    s.cost.assign(n, None);
    s.fewest.assign(n, 0);
    s.most.assign(n, 0);
    using Open = std::pair<int, uint32_t>;
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    s.cost[start] = 0;
    open.push({0, static_cast<uint32_t>(start)});
    while (!open.empty()) {
        const auto [cost, at] = open.top();
        open.pop();
        if (cost != s.cost[at]) continue;
        for (const std::ptrdiff_t offset : f.Offsets) {
            const size_t to = static_cast<size_t>(static_cast<std::ptrdiff_t>(at) + offset);
            const int step = f.Steps[to];
            if (step == 0 || (emptyOnly && !f.Empty[to])) continue;
            const int next = cost + step;
            if (next < s.cost[to]) {
                s.cost[to] = next;
                s.fewest[to] = s.fewest[at] + 1;
                s.most[to] = s.most[at] + 1;
                open.push({next, static_cast<uint32_t>(to)});
            } else if (next == s.cost[to]) {
                s.fewest[to] = std::min(s.fewest[to], s.fewest[at] + 1);
                s.most[to] = std::max(s.most[to], s.most[at] + 1);
            }
        }
    }
}

// The cells the start cannot reach: the cheapest cost among the reached cells nearest to each, by a
// breadth-first walk over every coordinate of the box from all reached cells at once. The box is
// bounded along two hex axes, so the walk inside it finds hex distances.
void FillUnreached(const PathCostField& f, size_t start, const std::vector<int>& cost, PathSweepScratch& s,
                   PathDistances& out) {
    const size_t n = f.Cells.size();
    s.nearest.assign(n, {None, None});
    s.queue.clear();
    for (size_t i = 0; i < n; ++i)
        if (f.Cells[i] && i != start && cost[i] != None) {
            s.nearest[i] = {0, cost[i]};
            s.queue.push_back(static_cast<uint32_t>(i));
        }
    const CoordinateBox& box = f.Box;
    for (size_t head = 0; head < s.queue.size(); ++head) {
        const size_t at = s.queue[head];
        const AxialCoordinates c = box.At(at);
        const auto [distance, best] = s.nearest[at];
        for (const AxialCoordinates& dir : platform::hexgrid::Directions) {
            if (!box.Contains(c + dir)) continue;
            const size_t to = box.IndexOf(c + dir);
            auto& [toDistance, toBest] = s.nearest[to];
            if (toDistance == None) {
                toDistance = distance + 1;
                toBest = best;
                s.queue.push_back(static_cast<uint32_t>(to));
            } else if (toDistance == distance + 1) {
                toBest = std::min(toBest, best);
            }
        }
    }
    const AxialCoordinates from = box.At(start);
    for (size_t i = 0; i < n; ++i) {
        if (!f.Cells[i] || i == start || cost[i] != None) continue;
        const auto [distance, best] = s.nearest[i];
        // Only a cell nearer than the start is walked to.
        if (distance != None && distance < AxialCoordinates::Distance(from, box.At(i))) out.Values[i] = best;
    }
}
}  // namespace

int PathDistances::To(const HexCell* cell) const {
    if (!cell || !Box.Contains(cell->Coordinates)) return None;
    return Values[Box.IndexOf(cell->Coordinates)];
}

std::optional<size_t> PathCostField::IndexOf(const HexCell* cell) const {
    if (!cell || !Box.Contains(cell->Coordinates)) return std::nullopt;
    const size_t i = Box.IndexOf(cell->Coordinates);
    if (Cells[i] != cell) return std::nullopt;
    return i;
}

void CellManager::ReadPathCostField(Player* player, bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit,
                                    PathCostField& f) const {
    const CellWalkTable& table = WalkTable();
    const CoordinateBox& inner = table.Box();
    f.Box = inner.empty() ? CoordinateBox{} : CoordinateBox{inner.MinX - 1, inner.MinY - 1, inner.Width + 2, inner.Height + 2};
    const size_t n = f.Box.Area();
    f.Cells.assign(n, nullptr);
    f.Costs.assign(n, std::numeric_limits<float>::infinity());
    f.Empty.assign(n, 0);
    f.Steps.assign(n, 0);
    for (size_t d = 0; d < 6; ++d)
        f.Offsets[d] = static_cast<std::ptrdiff_t>(platform::hexgrid::Directions[d].Y) * f.Box.Width +
                       platform::hexgrid::Directions[d].X;
    const uint8_t hidden = CellWalkTable::HiddenFor(player);
    bool sweepable = true;
    int32_t uniform = -1;
    f.CellCount = 0;
    for (size_t i = 0; i < inner.Area(); ++i) {
        HexCell* cell = table.CellAt(i);
        if (!cell) continue;
        const size_t at = f.Box.IndexOf(inner.At(i));
        ++f.CellCount;
        f.Cells[at] = cell;
        f.Empty[at] = (table.FlagsAt(i) & CellWalkTable::Empty) ? 1 : 0;
        const float cost = table.EntryCost(i, hidden, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
        f.Costs[at] = cost;
        if (std::isinf(cost) && cost > 0) continue;
        if (!(cost >= 1 && cost <= static_cast<float>(PathCostField::MaxSweptCost) && cost == std::floor(cost))) {
            sweepable = false;
            continue;
        }
        f.Steps[at] = static_cast<int32_t>(cost);
        uniform = uniform == -1 || uniform == f.Steps[at] ? f.Steps[at] : 0;
    }
    f.Sweepable = sweepable && f.CellCount <= static_cast<size_t>(PathSearchIterations);
    f.UniformStep = uniform == -1 ? 1 : uniform;
}

PathSweepScratch& CellManager::SweepScratch() const {
    if (!m_sweep) m_sweep = std::make_shared<PathSweepScratch>();
    return *m_sweep;
}

void CellManager::GetPathFindDistancesFrom(Player* player, HexCell* from, bool isIgnoreUnit,
                                           bool isIgnoreObsolutelyImpassableUnit, PathDistances& out) const {
    PathCostField& field = SweepScratch().field;
    ReadPathCostField(player, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit, field);
    GetPathFindDistancesFrom(field, player, from, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit, out);
}

void CellManager::GetPathFindDistancesFrom(const PathCostField& f, Player* player, HexCell* from, bool isIgnoreUnit,
                                           bool isIgnoreObsolutelyImpassableUnit, PathDistances& out) const {
    out.Box = f.Box;
    out.Values.assign(f.Cells.size(), None);
    if (!from) return;
    auto pairwise = [&](size_t i) {
        out.Values[i] = GetPathFindDistance(player, from, f.Cells[i], isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
    };
    const std::optional<size_t> start = f.IndexOf(from);
    if (!start || !f.Sweepable) {
        for (size_t i = 0; i < f.Cells.size(); ++i)
            if (f.Cells[i]) pairwise(i);
        return;
    }
    PathSweepScratch& s = SweepScratch();
    const bool even = f.UniformStep > 0;
    if (even) {
        SweepEven(f, *start, s.through.cost, s.queue);
    } else {
        SweepUneven(f, *start, false, s.through);
        SweepUneven(f, *start, true, s.around);
    }
    const std::vector<int>& through = s.through.cost;
    bool unreached = false;
    for (size_t i = 0; i < f.Cells.size(); ++i) {
        if (!f.Cells[i] || i == *start) continue;
        const int cost = through[i];
        if (cost == None) {
            unreached = true;
        } else if (even) {
            // Around units no path is cheaper, and one as short costs as much.
            out.Values[i] = cost;
        } else {
            const int around = s.around.cost[i];
            if (around == None || around == cost) out.Values[i] = cost;
            else if (s.around.most[i] <= s.through.fewest[i]) out.Values[i] = around;
            else if (s.around.fewest[i] > s.through.most[i]) out.Values[i] = cost;
            else pairwise(i);
        }
    }
    if (unreached) FillUnreached(f, *start, through, s, out);
}

// ---- many questions over one state of the field ----

PathDistanceCache::PathDistanceCache(Player* side, bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit)
    : m_side(side), m_isIgnoreUnit(isIgnoreUnit), m_isIgnoreObsolutelyImpassableUnit(isIgnoreObsolutelyImpassableUnit) {
    CellManager::Instance().ReadPathCostField(m_side, m_isIgnoreUnit, m_isIgnoreObsolutelyImpassableUnit, m_field);
}

void PathDistanceCache::Refresh() {
    for (auto& goal : m_goals) goal.reset();
    CellManager::Instance().ReadPathCostField(m_side, m_isIgnoreUnit, m_isIgnoreObsolutelyImpassableUnit, m_read);
    if (m_read.SameField(m_field)) return;
    std::swap(m_field, m_read);
    m_from.clear();
    m_nearest.clear();
}

const PathDistances& PathDistanceCache::From(HexCell* from) {
    auto [it, fresh] = m_from.try_emplace(from);
    if (fresh)
        CellManager::Instance().GetPathFindDistancesFrom(m_field, m_side, from, m_isIgnoreUnit,
                                                         m_isIgnoreObsolutelyImpassableUnit, it->second);
    return it->second;
}

int PathDistanceCache::Distance(HexCell* from, HexCell* to) {
    if (!m_field.IndexOf(to))
        return CellManager::Instance().GetPathFindDistance(m_side, from, to, m_isIgnoreUnit,
                                                           m_isIgnoreObsolutelyImpassableUnit);
    return From(from).To(to);
}

int PathDistanceCache::DistanceToNearest(const std::vector<HexCell*>& cells, HexCell* to) {
    if (std::find(cells.begin(), cells.end(), to) != cells.end()) return 0;
    // Of equal distances the earlier cell is the target, which is not asked for here.
    auto nearer = [](int d, int best) { return d >= 0 && d < best; };
    const std::optional<size_t> at = m_field.IndexOf(to);
    if (!at) {
        int best = None;
        for (HexCell* from : cells)
            if (const int d = Distance(from, to); nearer(d, best)) best = d;
        return best;
    }
    auto known = std::find_if(m_nearest.begin(), m_nearest.end(), [&](const auto& e) { return e.first == cells; });
    if (known == m_nearest.end()) {
        // A caller asks for a few lists at a time; older ones are dropped rather than searched.
        if (m_nearest.size() >= MaxNearestLists) m_nearest.clear();
        PathDistances values;
        values.Box = m_field.Box;
        values.Values.assign(m_field.Cells.size(), None);
        for (HexCell* from : cells) {
            const std::vector<int>& d = From(from).Values;
            for (size_t i = 0; i < d.size(); ++i)
                if (nearer(d[i], values.Values[i])) values.Values[i] = d[i];
        }
        m_nearest.emplace_back(cells, std::move(values));
        known = std::prev(m_nearest.end());
    }
    return known->second.Values[*at];
}

int PathDistanceCache::DistanceTo(PathGoal goal, HexCell* to) {
    std::optional<std::vector<HexCell*>>& cells = m_goals[static_cast<size_t>(goal)];
    if (!cells) {
        const CellManager& manager = CellManager::Instance();
        switch (goal) {
            case PathGoal::MyBaseline: cells = manager.GetPlayerBaseline(m_side); break;
            case PathGoal::OpponentBaseline: cells = manager.GetOpponentOfPlayerBaseline(m_side); break;
            case PathGoal::MyPylon: cells = manager.GetPylonCellsOfMyUnits(m_side); break;
            case PathGoal::OpponentPylon: cells = manager.GetPylonCellsOfOpponentUnits(m_side); break;
        }
    }
    return DistanceToNearest(*cells, to);
}
