/*
 * Answers questions about the battlefield's cells from one shared map, AllCells, which
 * InitBattleFieldCells drops; until it is filled again, coordinate lookups give null and flag
 * queries give empty lists. Flag and side queries run through CellsWhere, discs and distance
 * sorting through GetCellsInMinMaxRing, shapes and rays through RotateCoordinate and GetCell. The
 * ring walk reads a flat table brought up to date from the map at the call. Two more pieces of
 * state live here: the blink timer that Update moves, and SelectAreaCells, the highlighted cast
 * area, which SetSelectorSelectArea replaces as a whole.
 */
#include "battlefield/CellManager.h"

#include <algorithm>
#include <limits>

#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/Logger.h"
#include "core/TimeUtil.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/HexLayout.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "units/Unit.h"

using platform::hexgrid::AxialCoordinates;

namespace {
// Rings appended at most when sorting by distance, so a centre far outside the field still ends.
constexpr int MaxSortingRings = 999;
}  // namespace

void CellManager::Update() {
    // The direction turns before the step, so the timer can pass an end by one frame's step: 0.98
    // plus 0.05 gives 1.03, and the next such frame brings it back to 0.98.
    if (ImageColorBlinkTimer >= 1) ImageColorBlinkTimerFactor = -1;
    else if (ImageColorBlinkTimer <= 0) ImageColorBlinkTimerFactor = 1;
    ImageColorBlinkTimer += TimeUtil::DeltaTime() * static_cast<float>(ImageColorBlinkTimerFactor);
}

int CellManager::WaitingFactor() {
    // A negative value marks the setting as not read yet.
    if (m_waitingFactor < 0) m_waitingFactor = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::CellMergeCount);
    return m_waitingFactor;
}

void CellManager::InitBattleFieldCells() {
    // Cleared before the search, so a missing scene, layer or grid leaves no pointer from an
    // earlier field, and GetCellByWorldPos then answers null.
    HexGrid = nullptr;
    Calculator = nullptr;
    if (MainScene* scene = MainScene::Instance())
        if (platform::GameObject* layer = scene->CellsLayer.Get()) {
            HexGrid = layer->GetComponent<platform::hexgrid::HexGrid>();
            if (HexGrid) {
                Calculator = &HexGrid->Calculator();
                Factory::Instance().DestroyChildren(HexGrid->transform());
            }
        }
    AllCells.reset();
}

// ---- lookup ----

HexCell* CellManager::GetCell(AxialCoordinates c) const {
    if (!AllCells) return nullptr;
    HexCell* const* cell = AllCells->Find(c);
    return cell ? *cell : nullptr;
}

HexCell* CellManager::GetCell(platform::Vector2 v) const {
    return GetCell(ExtendFunc::ToInt(v.x), ExtendFunc::ToInt(v.y));
}

HexCell* CellManager::GetCellByWorldPos(platform::Vector3 pos) const {
    if (!Calculator) return nullptr;
    return GetCell(Calculator->WorldToHex(pos));
}

HexCell* CellManager::GetCenterCellInBattleField() const {
    if (!AllCells) return nullptr;
    for (auto& [c, cell] : *AllCells)
        if (c == AxialCoordinates{0, 0}) return cell;
    return nullptr;
}

// ---- by flag and side ----

template <class Pred>
std::vector<HexCell*> CellManager::CellsWhere(Pred pred) const {
    // Null entries are dropped before pred runs, so the predicates may use the cell unchecked. The
    // result keeps the map's order.
    std::vector<HexCell*> cells;
    if (!AllCells) return cells;
    for (auto& [c, cell] : *AllCells)
        if (cell && pred(cell)) cells.push_back(cell);
    return cells;
}

std::vector<HexCell*> CellManager::GetTacticalLocationList() const {
    return CellsWhere([](HexCell* cell) { return cell->IsTacticalLocation; });
}

std::vector<HexCell*> CellManager::GetPlayerBaseLine() const {
    return CellsWhere([](HexCell* cell) { return cell->IsPlayerBaseLine(); });
}

std::vector<HexCell*> CellManager::GetOpponentBaseline() const {
    return CellsWhere([](HexCell* cell) { return cell->IsOpponentBaseLine(); });
}

// A cell is listed once however many matching units stand on it. Units without a config row or an
// owner don't count.
std::vector<HexCell*> CellManager::PylonCellsOf(int ownership) const {
    return CellsWhere([ownership](HexCell* cell) {
        return cell->IsContainSpecificUnit([ownership](Unit* u) {
            return u->ConfigLine && MyBool::ToBool(u->ConfigLine->IsPylon) && u->Owner &&
                   static_cast<int>(u->Owner->PlayerOwnership) == ownership;
        });
    });
}

std::vector<HexCell*> CellManager::GetPlayerPylonCells() const {
    return PylonCellsOf(static_cast<int>(EPlayerOwnership::Player));
}

std::vector<HexCell*> CellManager::GetOpponentPylonCells() const {
    return PylonCellsOf(static_cast<int>(EPlayerOwnership::Opponent));
}

namespace {
// A null player counts as not human, so GetPlayerBaseline(nullptr) gives the opponent's line and
// GetOpponentOfPlayerBaseline(nullptr) the human side's.
bool IsHumanSide(const Player* player) {
    return player && player->PlayerOwnership == EPlayerOwnership::Player;
}
}  // namespace

std::vector<HexCell*> CellManager::GetPlayerBaseline(Player* player) const {
    return IsHumanSide(player) ? GetPlayerBaseLine() : GetOpponentBaseline();
}

std::vector<HexCell*> CellManager::GetOpponentOfPlayerBaseline(Player* player) const {
    return IsHumanSide(player) ? GetOpponentBaseline() : GetPlayerBaseLine();
}

std::vector<HexCell*> CellManager::GetPlayerPylonCells(Player* player) const {
    return IsHumanSide(player) ? GetPlayerPylonCells() : GetOpponentPylonCells();
}

std::vector<HexCell*> CellManager::GetOpponentOfPlayerPylonCells(Player* player) const {
    return IsHumanSide(player) ? GetOpponentPylonCells() : GetPlayerPylonCells();
}

// ---- distances and positions ----

int CellManager::GetDirectDistance(const HexCell* a, const HexCell* b) {
    // A missing cell gives 0, the same answer as two equal cells, so callers that must tell these
    // apart have to check for null first.
    if (!a || !b) return 0;
    return AxialCoordinates::Distance(a->Coordinates, b->Coordinates);
}

platform::Vector3 CellManager::GetCenterPosAmongCells(const std::vector<HexCell*>* cells) {
    platform::Vector3 sum{};
    // No cells give the zero vector, which also avoids a division by 0. The entries themselves
    // must not be null.
    if (!cells || cells->empty()) return sum;
    for (HexCell* cell : *cells) sum = sum + cell->Position();
    return sum / static_cast<float>(cells->size());
}

// ---- geometry ----

std::vector<HexCell*> CellManager::GetCellsInRing(HexCell* center, int radius) const {
    if (radius <= 0) return {center};
    return GetCellsInMinMaxRing(center, radius, radius);
}

std::vector<HexCell*> CellManager::GetCellsInMinMaxRing(HexCell* center, int minR, int maxR) const {
    // Ring by ring as GetCellsInRing gives them, read from the flat copy of the cells: no
    // coordinate list and no lookup by coordinate.
    std::vector<HexCell*> cells;
    // Each ring of radius 0 or less yields the centre once: 0 to 3 gives one copy, -1 to 2 gives
    // two, 1 to 3 gives none.
    const int centres = std::max(0, std::min(maxR, 0) - minR + 1);
    // With no table, reach stays 0 and hi ends below lo, so the early return below comes before
    // the table is used.
    const CellWalkTable* table = center && maxR > 0 && AllCells ? &m_walk.CurrentCells(AllCells.get()) : nullptr;
    // No ring beyond the farthest corner of the box meets a cell.
    int reach = 0;
    // Hex distance from a point is greatest at a corner of the box, even when the centre lies
    // outside it. Capping the radius there keeps a huge maxR from walking empty rings.
    if (table && !table->Box().empty()) {
        const platform::hexgrid::CoordinateBox& box = table->Box();
        const int32_t maxX = box.MinX + box.Width - 1, maxY = box.MinY + box.Height - 1;
        for (AxialCoordinates corner : {AxialCoordinates{box.MinX, box.MinY}, AxialCoordinates{maxX, box.MinY},
                                        AxialCoordinates{box.MinX, maxY}, AxialCoordinates{maxX, maxY}})
            reach = std::max(reach, AxialCoordinates::Distance(center->Coordinates, corner));
    }
    const long long lo = std::max(minR, 1), hi = std::min(maxR, reach);
    // Ring r has 6r coordinates, so rings lo to hi hold 3 * (hi(hi+1) - lo(lo-1)): for 1 to 2 that
    // is 3 * (6 - 0) = 18, or 6 + 12. The wide type keeps the products from overflowing an int.
    const long long disc = hi >= lo ? 3 * (hi * (hi + 1) - lo * (lo - 1)) : 0;
    cells.reserve(static_cast<size_t>(centres + std::min<long long>(disc, table ? static_cast<long long>(table->Box().Area()) : 0)));
    cells.insert(cells.end(), static_cast<size_t>(centres), center);
    if (hi < lo) return cells;
    const platform::hexgrid::CoordinateBox& box = table->Box();
    for (int r = static_cast<int>(lo); r <= hi; ++r)
        platform::hexgrid::ForEachOnRing(center->Coordinates, r, [&](AxialCoordinates c) {
            // Rings can reach past the box, so this test must come before IndexOf, whose index is
            // meant for coordinates inside it.
            if (!box.Contains(c)) return;
            if (HexCell* cell = table->CellAt(box.IndexOf(c))) cells.push_back(cell);
        });
    return cells;
}

std::vector<HexCell*> CellManager::GetCellsInRadius(HexCell* center, int radius) const {
    // The disc starts at ring 0, so the centre comes first. A null centre comes back as a list
    // with one null entry, whichever branch runs.
    if (radius > 0) return GetCellsInMinMaxRing(center, 0, radius);
    return {center};
}

std::vector<HexCell*> CellManager::GetAllCellsSortingByNearerDistance(HexCell* center) const {
    if (!AllCells) return {};
    if (!center) return CellsWhere([](HexCell*) { return true; });
    std::vector<HexCell*> cells;
    // Stops as soon as as many cells are gathered as the map holds; the ring limit ends the loop
    // when that count is never reached.
    for (int r = 0; r < MaxSortingRings && cells.size() < AllCells->size(); ++r) {
        auto ring = GetCellsInRing(center, r);
        cells.insert(cells.end(), ring.begin(), ring.end());
    }
    return cells;
}

std::vector<HexCell*> CellManager::GetCustomShape(HexCell* center, const std::vector<platform::Vector2>& shapes,
                                                  int axis, bool isEndWithNullCell) const {
    std::vector<HexCell*> cells;
    if (!center) return cells;
    // Each offset is turned about the origin and then added to the centre, so the whole shape
    // turns around the centre. If the second of three cells is missing, isEndWithNullCell returns
    // one cell; otherwise two come back.
    for (const platform::Vector2& offset : shapes) {
        AxialCoordinates c = RotateCoordinate(offset, axis);
        HexCell* cell = GetCell(center->Coordinates + c);
        if (cell) cells.push_back(cell);
        else if (isEndWithNullCell) break;
    }
    return cells;
}

std::vector<HexCell*> CellManager::GetRay(HexCell* center, int direction, int length, bool isEndWithNullCell) const {
    std::vector<platform::Vector2> offsets;
    // Offset 0 is the centre itself, so length 3 gives the centre and two cells beyond it. A
    // length of 0 or less gives an empty list.
    for (int i = 0; i < length; ++i) offsets.push_back({0, static_cast<float>(i)});
    return GetCustomShape(center, offsets, direction, isEndWithNullCell);
}

AxialCoordinates CellManager::RotateCoordinate(AxialCoordinates c, int axis) {
    const int x = c.X, y = c.Y, z = c.Z();
    // With z = -x - y, (0, 1) turns to (1, 0) at axis 1, (1, -1) at 2 and (0, -1) at 3. Axis 7
    // acts as 1, but -1 % 6 stays -1 in C++ and falls to the default.
    switch (axis % 6) {
        case 1: return {-z, -x};
        case 2: return {y, z};
        case 3: return {-x, -y};
        case 4: return {z, x};
        case 5: return {-y, -z};
        default: return c;
    }
}

// Converts to whole coordinates before turning, as the turn swaps and negates integer parts.
AxialCoordinates CellManager::RotateCoordinate(platform::Vector2 v, int axis) {
    return RotateCoordinate(AxialCoordinates{ExtendFunc::ToInt(v.x), ExtendFunc::ToInt(v.y)}, axis);
}

namespace {
platform::Vector2 ToVector(AxialCoordinates c) {
    return {static_cast<float>(c.X), static_cast<float>(c.Y)};
}
}  // namespace

std::vector<platform::Vector2> CellManager::RotateCoordinates(const std::vector<platform::Vector2>* coordinates,
                                                              int axis) {
    std::vector<platform::Vector2> rotated;
    if (!coordinates) return rotated;
    for (const auto& v : *coordinates) rotated.push_back(ToVector(RotateCoordinate(v, axis)));
    return rotated;
}

std::vector<AxialCoordinates> CellManager::RotateCoordinates(const std::vector<AxialCoordinates>* coordinates,
                                                             int axis) {
    std::vector<AxialCoordinates> rotated;
    if (!coordinates) return rotated;
    for (const auto& c : *coordinates) rotated.push_back(RotateCoordinate(c, axis));
    return rotated;
}

std::vector<platform::Vector2> CellManager::RotateCoordinatesToVectors(
    const std::vector<AxialCoordinates>* coordinates, int axis) {
    std::vector<platform::Vector2> rotated;
    for (const auto& c : RotateCoordinates(coordinates, axis)) rotated.push_back(ToVector(c));
    return rotated;
}

// ---- nearest tactical location ----

HexCell* CellManager::GetNearestTacticsLocation(HexCell* cell, std::optional<bool> isPassable, int& dist,
                                                bool isIncludeSelf) const {
    // Written before the map is checked, so the caller gets a defined distance on the early return
    // too.
    dist = std::numeric_limits<int>::max();
    HexCell* nearest = nullptr;
    if (!AllCells) return nullptr;
    for (auto& [c, candidate] : *AllCells) {
        if (!candidate || (candidate == cell && !isIncludeSelf) || !candidate->IsTacticalLocation) continue;
        // An empty isPassable skips this filter, while false asks for impassable locations.
        if (isPassable && candidate->IsPassable() != *isPassable) continue;
        const int d = GetDirectDistance(cell, candidate);
        // The strict comparison keeps the first cell met among equals: distances 3, 2, 2 pick the
        // second. With a null cell every distance is 0, so the first location that qualifies wins.
        if (d < dist) {
            dist = d;
            nearest = candidate;
        }
    }
    return nearest;
}

// ---- cast-area highlight ----

void CellManager::SetSelectorSelectArea(Player* player, HexCell* center, Unit* attacker,
                                        const std::string& selectorID, bool isShow) {
    // Clearing first means that at most one area is lit, and that a call with isShow false or an
    // invalid ID simply turns the old one off.
    RemoveAllSelectorSelectArea();
    if (!isShow || !Util::IsValid(selectorID)) return;
    auto& selectors = *ConfigManager::Instance().GetConfig<ConfigSelector>();
    // An unknown ID is logged but does not end the call; the row GetItem gives is still used, if
    // there is one.
    if (!selectors.IsIDExist(selectorID))
        Logger::LogError(fmt::format("CellManager: selector \"{}\" is not in the table; the default row stands in",
                                     selectorID));
    auto row = selectors.GetItem(selectorID);
    const std::string areaID = row ? MyString::ToText(row->CastAreaSelector) : std::string();
    if (!Util::IsValid(areaID)) return;
    for (HexCell* cell : Selector(areaID).SelectCells(player, center, attacker)) {
        if (!cell) continue;
        cell->SetCanEffectHighlight();
        // Records exactly the cells lit here, so that RemoveAllSelectorSelectArea can undo them
        // without running the selector again.
        SelectAreaCells.push_back(cell);
    }
}

void CellManager::RemoveAllSelectorSelectArea() {
    for (HexCell* cell : SelectAreaCells)
        if (cell) cell->RemoveCanEffectHighlight();
    // Emptied so that a second call does not remove the highlight from the same cells again.
    SelectAreaCells.clear();
}
