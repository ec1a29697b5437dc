// The cell manager's paths, distances and ranges.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/FogSweeper.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindStruct.h"
#include "core/Util.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Selector.h"
#include "platform/hexgrid/AStar.h"
#include "platform/hexgrid/CoordinateBox.h"
#include "platform/hexgrid/CoordinateScratch.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

using platform::hexgrid::AxialCoordinates;

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr int NoDistance = std::numeric_limits<int>::max();

// Built once and shared by both searches of PathFind: skipping the second search is sound only
// while the two run under the same settings.
const platform::hexgrid::AStarSettings& SearchSettings() {
    static const platform::hexgrid::AStarSettings settings{1.0f, 0.5f, CellManager::PathSearchIterations, {}};
    return settings;
}

std::vector<HexCell*> PylonCells(const std::vector<Unit*>& units) {
    std::vector<HexCell*> cells;
    for (Unit* unit : units)
        if (unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon)) cells.push_back(unit->Cell);
    return cells;
}

// The raw pointer does not keep the row alive; it is good only as long as the weapon holds that
// row. Null when the unit has no first weapon.
const ItemConfigWeapon* FirstWeaponRow(const Unit* unit) {
    const Weapon* weapon = unit->GetFirstWeapon();
    return weapon ? weapon->ConfigLine.get() : nullptr;
}

// What a search needs of a cell it may enter: its pass cost for the side and whether it is empty.
struct EnteredCell {
    // Infinity is the starting value, so a coordinate outside the field's box stays impassable
    // without a test of its own.
    float Cost = Infinity;
    bool Empty = false;
};

// Callers get null for no cells at all, so a list that is returned has at least one cell.
std::unique_ptr<std::vector<HexCell*>> NoneIfEmpty(std::vector<HexCell*> cells) {
    if (cells.empty()) return nullptr;
    return std::make_unique<std::vector<HexCell*>>(std::move(cells));
}
}  // namespace

const CellWalkTable& CellManager::WalkTable() const {
    // Asked for anew at the start of each search. The reference is to be used only while the cells
    // stay unchanged.
    return m_walk.Current(AllCells.get(), FogOfWarManager::Instance().BoundSweepers());
}

// ---- step and path costs ----

float CellManager::GetHexCost(Player* player, HexCell*, HexCell* b, bool isIgnoreUnit,
                              bool isIgnoreObsolutelyImpassableUnit) const {
    // A step costs what the entered cell charges, whatever cell it comes from, so the same two
    // cells can cost differently in each direction. No cell to enter means infinity.
    if (!b) return Infinity;
    return b->GetPassCost(player, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
}

float CellManager::GetHexCost(Player* player, AxialCoordinates a, AxialCoordinates b, bool isIgnoreUnit,
                              bool isIgnoreObsolutelyImpassableUnit) const {
    return GetHexCost(player, GetCell(a), GetCell(b), isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
}

float CellManager::GetHexCostEmptyOnly(Player* player, HexCell* a, HexCell* b, bool isIgnoreUnit,
                                       bool isIgnoreObsolutelyImpassableUnit) const {
    // Checks for emptiness before the cost, so an occupied cell is infinite even when isIgnoreUnit
    // is set.
    if (!b || !b->IsEmpty()) return Infinity;
    return GetHexCost(player, a, b, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
}

float CellManager::GetHexCostEmptyOnly(Player* player, AxialCoordinates a, AxialCoordinates b, bool isIgnoreUnit,
                                       bool isIgnoreObsolutelyImpassableUnit) const {
    return GetHexCostEmptyOnly(player, GetCell(a), GetCell(b), isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
}

float CellManager::CalculatePathCost(Player* player, HexCell* start, const std::vector<HexCell*>* path,
                                     bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit) const {
    // Start is charged only if the list contains it. Steps of 1, 2 and 1 give 4, and a single null
    // or impassable cell makes the whole sum infinite.
    if (!path || path->empty()) return Infinity;
    float cost = 0;
    HexCell* from = start;
    for (HexCell* cell : *path) {
        cost += GetHexCost(player, from, cell, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
        from = cell;
    }
    return cost;
}

// ---- path search ----

std::shared_ptr<PathFindStruct> CellManager::PathFind(Player* player, HexCell* start, HexCell* end,
                                                      bool isIgnoreUnit,
                                                      bool isIgnoreObsolutelyImpassableUnit) const {
    // Searches first with units allowed in the way as far as the flags permit, then, if a unit's
    // cell was met, once more around units. The path around wins when it has no more cells than
    // the first.
    auto result = std::make_shared<PathFindStruct>();
    result->Start = start;
    result->End = end;
    result->PathCost = Infinity;
    // Without both ends the caller still gets a result, never null: an empty Path with infinite
    // cost.
    if (!start || !end) return result;

    namespace hexgrid = platform::hexgrid;
    const CellWalkTable& table = WalkTable();
    // No cell lies outside the field's box, so the searches keep their nodes in flat arrays over it.
    const hexgrid::CoordinateBox& area = table.Box();
    // Only the entered cell matters, so the searches look up that one alone, once for both of them:
    // nothing changes the cells while they run. A blocked, fogged or missing cell is judged from the
    // table alone; the cell is read only for the cost of one that may be entered.
    hexgrid::CoordinateScratch<EnteredCell> entered(area);
    const uint8_t hidden = CellWalkTable::HiddenFor(player);
    // Whether the first search asked about a cell that the second one would judge otherwise.
    bool unitMet = false;
    auto enter = [&](AxialCoordinates to) __attribute__((always_inline)) {
        // The second search finds here what the first one learned, and the cost sum at the end
        // reads the same entries.
        if (const EnteredCell* known = entered.Find(to)) return *known;
        EnteredCell cell;
        if (area.Contains(to)) {
            const size_t i = area.IndexOf(to);
            cell.Empty = table.FlagsAt(i) & CellWalkTable::Empty;
            cell.Cost = table.EntryCost(i, hidden, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
        }
        entered.TryPut(to, cell);
        return cell;
    };
    auto throughUnits = [&](AxialCoordinates, AxialCoordinates to) __attribute__((always_inline)) {
        const EnteredCell cell = enter(to);
        // The two cost functions differ only for a cell that is occupied and still passable: this
        // one gives its cost, aroundUnits gives infinity. For empty or impassable cells they
        // agree, so only this case calls for a second search.
        unitMet |= !cell.Empty && !std::isinf(cell.Cost);
        return cell.Cost;
    };
    auto aroundUnits = [&](AxialCoordinates, AxialCoordinates to) __attribute__((always_inline)) {
        const EnteredCell cell = enter(to);
        return cell.Empty ? cell.Cost : Infinity;
    };
    hexgrid::AStarResult first = hexgrid::FindPath(start->Coordinates, end->Coordinates, throughUnits,
                                                   SearchSettings(), area);
    // Taken even if the first search did not arrive, so the result then leads only part of the
    // way.
    const std::vector<AxialCoordinates>* chosen = &first.Path;
    // Declared outside the branch because chosen may point into it until the function returns.
    hexgrid::AStarResult second;
    // A second search that is told the same of every cell it asks about repeats the first one step
    // for step, and its path, as long, would be taken: that path is the first one.
    if (first.Arrived && unitMet) {
        second = hexgrid::FindPath(start->Coordinates, end->Coordinates, aroundUnits, SearchSettings(), area);
        // Compares the number of cells, not the cost. If the way through units has 4 cells, one of
        // 4 around them is taken, while one of 5 is not.
        if (second.Arrived && second.Path.size() <= first.Path.size()) chosen = &second.Path;
    }
    // Every cell of a path was entered by its search, so its cost is known already: the same sum
    // CalculatePathCost would make, in the same order.
    if (chosen->empty()) return result;
    result->Path.reserve(chosen->size());
    float cost = 0;
    for (AxialCoordinates c : *chosen) {
        const EnteredCell* known = entered.Find(c);
        result->Path.push_back(area.Contains(c) ? table.CellAt(area.IndexOf(c)) : nullptr);
        cost += known ? known->Cost : Infinity;
    }
    result->PathCost = cost;
    return result;
}

// ---- distances ----

int CellManager::GetPathFindDistance(Player* player, HexCell* a, HexCell* b, bool isIgnoreUnit,
                                     bool isIgnoreObsolutelyImpassableUnit) const {
    // Rounded up, with the largest int for no path. If the search falls short of b, this is the
    // cost of the part it found, so use CanReach to learn whether b can be reached.
    return PathFind(player, a, b, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit)->GetPathCostInt();
}

int CellManager::GetDistanceBetweenCellAndCells(Player* player, const std::vector<HexCell*>& cells, HexCell* cell,
                                                HexCell*& targetCell, bool isIgnoreUnit,
                                                bool isIgnoreObsolutelyImpassableUnit) const {
    // A cell that is itself in the list is at distance 0, and no search is made.
    if (std::find(cells.begin(), cells.end(), cell) != cells.end()) {
        targetCell = cell;
        return 0;
    }
    // Stays at this value when the list is empty or no search finds a path; targetCell is then
    // left as the caller set it.
    int best = NoDistance;
    // The paths run from the listed cells to the given one. The direction matters, since each step
    // is charged by the cell it enters.
    for (HexCell* from : cells) {
        const int d = GetPathFindDistance(player, from, cell, isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
        // The strict comparison keeps the first of equals: distances 3, 2, 2 choose the second
        // cell.
        if (d >= 0 && d < best) {
            best = d;
            targetCell = from;
        }
    }
    return best;
}

int CellManager::GetDistanceBetweenMyBaseline(Player* player, HexCell* cell, HexCell*& targetCell,
                                              bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit) const {
    return GetDistanceBetweenCellAndCells(player, GetPlayerBaseline(player), cell, targetCell, isIgnoreUnit,
                                          isIgnoreObsolutelyImpassableUnit);
}

int CellManager::GetDistanceBetweenOpponentBaseline(Player* player, HexCell* cell, HexCell*& targetCell,
                                                    bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit) const {
    return GetDistanceBetweenCellAndCells(player, GetOpponentOfPlayerBaseline(player), cell, targetCell,
                                          isIgnoreUnit, isIgnoreObsolutelyImpassableUnit);
}

std::vector<HexCell*> CellManager::GetPylonCellsOfMyUnits(Player* player) const {
    return PylonCells(UnitManager::Instance().GetMyUnits(player));
}

std::vector<HexCell*> CellManager::GetPylonCellsOfOpponentUnits(Player* player) const {
    return PylonCells(UnitManager::Instance().GetOpponentUnits(player, false));
}

int CellManager::GetDistanceBetweenMyPylon(Player* player, HexCell* cell, HexCell*& targetCell, bool isIgnoreUnit,
                                           bool isIgnoreObsolutelyImpassableUnit) const {
    const std::vector<HexCell*> pylons = GetPylonCellsOfMyUnits(player);
    // As with an empty list in general, targetCell is not written here, so callers should look at
    // the distance first.
    if (pylons.empty()) return NoDistance;
    return GetDistanceBetweenCellAndCells(player, pylons, cell, targetCell, isIgnoreUnit,
                                          isIgnoreObsolutelyImpassableUnit);
}

int CellManager::GetDistanceBetweenOpponentPylon(Player* player, HexCell* cell, HexCell*& targetCell,
                                                 bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit) const {
    // The pylons are the opponent's, but the paths to the cell are still priced for player.
    const std::vector<HexCell*> pylons = GetPylonCellsOfOpponentUnits(player);
    if (pylons.empty()) return NoDistance;
    return GetDistanceBetweenCellAndCells(player, pylons, cell, targetCell, isIgnoreUnit,
                                          isIgnoreObsolutelyImpassableUnit);
}

// ---- reachability ----

bool CellManager::CanReach(Player* player, HexCell* a, HexCell* b) const {
    // Comes before the null test, so two null cells count as reached, and a cell reaches itself
    // without a search.
    if (a == b) return true;
    if (!a || !b) return false;
    // A search that does not arrive still returns a path with a finite cost, toward the nearest
    // cell it reached; only a path that ends on b counts.
    const auto path = PathFind(player, a, b, false, false);
    return !path->Path.empty() && path->Path.back() == b;
}

bool CellManager::IsPlayerCanReachOpponentBaselineFromMyBaseline(Player* player) const {
    // Every cell of one baseline must reach every cell of the other, and the first miss ends the
    // loops. With 5 cells on each side that is up to 25 path searches. An empty baseline gives
    // true.
    const std::vector<HexCell*> mine = GetPlayerBaseline(player);
    const std::vector<HexCell*> theirs = GetOpponentOfPlayerBaseline(player);
    for (HexCell* c : mine)
        for (HexCell* o : theirs)
            if (!CanReach(player, c, o)) return false;
    return true;
}

// ---- move range ----

std::unique_ptr<std::vector<HexCell*>> CellManager::GetPossibleMoveCells(Player* player, HexCell* hexCell,
                                                                         int steps, bool isTeleport) const {
    if (steps <= 0 || !hexCell) return nullptr;
    std::vector<HexCell*> cells;
    // A teleport needs no path: each passable cell within the radius counts, even if it is walled
    // off, except the cell it starts from.
    if (isTeleport) {
        for (HexCell* cell : GetCellsInRadius(hexCell, steps))
            if (cell && cell != hexCell && cell->IsPassable()) cells.push_back(cell);
        return NoneIfEmpty(std::move(cells));
    }
    // Breadth-first, each cell judged once when first met from the walk table alone: nothing
    // changes the cells during the walk.
    WalkTable().WalkFrom(hexCell->Coordinates, steps, CellWalkTable::HiddenFor(player), cells);
    return NoneIfEmpty(std::move(cells));
}

std::unique_ptr<std::vector<HexCell*>> CellManager::GetPossibleMoveCells(Unit* unit) const {
    // Null for a unit that stands on no cell, the same answer as for one with nowhere to go.
    if (!unit || !unit->Cell) return nullptr;
    return GetPossibleMoveCells(unit->Owner, unit->Cell, unit->GetMoveDistance(),
                                unit->MoveType == EUnitMoveType::Teleport);
}

// ---- attack range ----

std::vector<HexCell*> CellManager::GetAttackRangeCells(Unit* unit) const {
    std::vector<HexCell*> cells;
    if (!unit) return cells;
    // Without a custom area a negative range covers the whole field, 0 gives no cells, and a
    // positive one gives rings: range 2 has at most 6 + 12 = 18 cells.
    const int range = unit->GetFirstWeaponAttackRange();
    const ItemConfigWeapon* weapon = FirstWeaponRow(unit);
    const std::string customArea = weapon ? MyString::ToText(weapon->UseCustomAttackArea) : std::string();
    if (Util::IsValid(customArea)) {
        cells = Selector(customArea).SelectCells(unit->Owner, unit->Cell, unit);
        // A custom area is still cut to the weapon's range, unless that is negative. The loop runs
        // from the back because erasing shifts the later cells, and going forward would skip one
        // after each erasure.
        if (range >= 0)
            for (size_t i = cells.size(); i-- > 0;)
                if (GetDirectDistance(cells[i], unit->Cell) > range) cells.erase(cells.begin() + static_cast<long>(i));
    } else if (range < 0) {
        if (AllCells)
            for (auto& [c, cell] : *AllCells)
                if (cell) cells.push_back(cell);
    } else if (range > 0) {
        // The disc without its centre, the unit's own cell.
        return GetCellsInMinMaxRing(unit->Cell, 1, range);
    }
    // A custom area or the whole field can include the unit's own cell, which is no target. The
    // ring above starts at 1 and so returns without this step.
    if (auto own = std::find(cells.begin(), cells.end(), unit->Cell); own != cells.end()) cells.erase(own);
    return cells;
}

std::unique_ptr<std::vector<HexCell*>> CellManager::GetPossibleAttackCells(Unit* unit, bool isIgnoreAttackPoint,
                                                                           bool isIgnoreDisarmed) const {
    // Candidates come from two sources, the units in range and those that can be attacked at any
    // distance; CanAttack has the last word on both.
    if (!unit) return nullptr;
    std::vector<Unit*> candidates;
    for (HexCell* cell : GetAttackRangeCells(unit)) {
        // The null and empty tests come before GetUnit(), whose result is used unchecked below.
        if (cell == unit->Cell || !cell || cell->IsEmpty()) continue;
        Unit* target = cell->GetUnit();
        if (!target->IsDead()) candidates.push_back(target);
    }
    const ItemConfigWeapon* weapon = FirstWeaponRow(unit);
    // Without a weapon row this source is skipped and only units in range are left.
    if (weapon && !MyBool::ToBool(weapon->IsIgnoreSniperSign))
        for (Unit* other : UnitManager::Instance().AllUnits)
            if (other != unit && other->IsPropertyExist("IsCanBeAttackedAtAnyDistance")) candidates.push_back(other);
    std::vector<HexCell*> cells;
    // Duplicates are not removed: a unit in range that also has the property is a candidate twice,
    // so its cell can appear twice in the result.
    for (Unit* candidate : candidates)
        if (unit->CanAttack(candidate, isIgnoreAttackPoint, isIgnoreDisarmed)) cells.push_back(candidate->Cell);
    return NoneIfEmpty(std::move(cells));
}
