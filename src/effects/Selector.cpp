/*
 * Turns one config row into an ordered list of distinct battlefield cells. SelectCells settles the
 * centre cells, and for each one SelectCellsFromSingleCenter resolves the real centre, gathers the
 * shapes, filters them through PassesCellTests, then reorders, trims and adds the cells of
 * sub-selectors. Rows that name other rows go through SelectCellsOf, which starts a fresh Selector
 * and uses the shared nesting chain to stop endless recursion. The cast axis and extra radius
 * tables belong to the world and are keyed by player, so they must be emptied when a run starts
 * and pruned when a side goes.
 */
#include "effects/Selector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/TernaryBool.h"
#include "data/cells/BuffAndStacks.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "effects/Filter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"
#include "units/Unit.h"

namespace {

void ClearTablesOnRunStart();

// The keys are raw addresses, so an entry must not outlive its player: a later side allocated at
// the same address would inherit the axis and radii.
struct PlayerTables {
    std::unordered_map<const Player*, int> PlayerSelectorAxisDict;
    std::unordered_map<const Player*, std::map<std::string, int>> ExtraRadiusDict;
    PlayerTables() {
        // Run creation and loading both announce the run this way.
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Saves_SaveLoaded, &ClearTablesOnRunStart);
    }
};

PlayerTables& Tables() { return platform::WorldState::Of<PlayerTables>(); }

void ClearTablesOnRunStart() { Selector::ClearPlayerTables(); }

// The ids of the selectors being run, outermost first.
std::vector<std::string>& NestingChain() {
    // One chain serves every selector in the process, so nested selections have to run on a single
    // thread.
    static std::vector<std::string> chain;
    return chain;
}

// Ties the push and the pop to a block, so each return path of SelectCells leaves the chain
// balanced. A copy would pop an id it never pushed, hence no copying.
struct NestingScope {
    explicit NestingScope(const std::string& id) { NestingChain().push_back(id); }
    ~NestingScope() { NestingChain().pop_back(); }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
};

// The cells a selection has taken, for a membership test that does not walk the list. It has
// twice the slots of the cells offered, so it never fills; a shape of a few dozen cells keeps its
// slots on the stack.
class TakenCells {
public:
    explicit TakenCells(std::size_t offered) {
        // The size stays a power of two so that masking can stand in for modulo. 64 offered cells
        // still fit the 128 inline slots; 65 need 130, which doubles the table to 256 and moves it
        // to the heap.
        std::size_t size = kInlineSlots;
        while (size < offered * 2) size *= 2;
        if (size > kInlineSlots) {
            m_heap.assign(size, nullptr);
            m_slots = m_heap.data();
        } else {
            // The inline array has no initialiser, so it is cleared here, and only when it is the
            // one in use.
            std::fill(std::begin(m_inline), std::end(m_inline), nullptr);
        }
        m_mask = size - 1;
    }
    // A copy's m_slots would still point into the inline array of the object it was copied from.
    TakenCells(const TakenCells&) = delete;
    TakenCells& operator=(const TakenCells&) = delete;
    // The slot holding the cell, or the empty slot where it goes.
    HexCell** Find(const HexCell* cell) {
        // Linear probing with wrap-around; it ends because at least half the slots stay empty. The
        // cell must not be null, since null marks a free slot, and the caller stores the cell in
        // the returned slot itself.
        for (std::size_t i = Hash(cell) & m_mask;; i = (i + 1) & m_mask)
            if (m_slots[i] == cell || !m_slots[i]) return &m_slots[i];
    }

private:
    static constexpr std::size_t kInlineSlots = 128;
    static std::size_t Hash(const HexCell* cell) {
        // The lowest address bits barely differ between aligned objects, so they are dropped, and
        // the final shift brings well-mixed higher bits down to where the mask reads.
        return (reinterpret_cast<std::uintptr_t>(cell) >> 4) * 0x9E3779B97F4A7C15ull >> 20;
    }
    HexCell* m_inline[kInlineSlots];
    std::vector<HexCell*> m_heap;
    HexCell** m_slots = m_inline;
    std::size_t m_mask = 0;
};

// False when the row sets none of the tests PassesCellTests makes, so every cell passes.
bool HasCellTests(const ItemConfigSelector& row, bool customArea) {
    // Must list each field PassesCellTests looks at: a test added there but not here would be
    // skipped for rows that set nothing else. A needless true only costs time.
    return row.IsEmpty || row.IsContainFilteredUnit || row.IsContainPlayerUnit || row.IsContainOpponentUnit ||
           row.IsContainOpponentUnitExceptInvisible || row.IsTacticalLocation || row.IsPassable ||
           row.IsInPlayerBaseline || row.IsInOpponentBaseline || (customArea && !row.IsInAnotherSelector.empty()) ||
           !row.IsContainUnits.empty() || !row.IsNotContainUnits.empty() || !row.IsBuffStacks.empty() ||
           !row.IsNoBuffStacks.empty();
}

int IntOf(const MyIntPtr& v) { return v ? v->Value() : 0; }
std::string TextOf(const MyStringPtr& v) { return v ? v->Value() : std::string(); }

bool Contains(const std::vector<HexCell*>& cells, const HexCell* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void AppendMissing(std::vector<HexCell*>& results, const std::vector<HexCell*>& cells) {
    // The first occurrence keeps its place, so cells from earlier centres and selectors stay ahead
    // of later ones.
    for (HexCell* cell : cells)
        if (!Contains(results, cell)) results.push_back(cell);
}

bool IsTrueText(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

int ParseInt(const std::string& text) {
    int value = 0;
    // Text that does not start with a number, or whose number overflows, leaves 0; "3x" gives 3,
    // while a leading space or plus sign gives 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A set ternary test holds when the value equals it; the value is asked for only then.
template <class Value>
bool Holds(const std::shared_ptr<TernaryBool>& test, Value value) {
    // A test can be unset in two ways, as a null pointer or as a ternary without a value, and both
    // let the cell through.
    if (!test) return true;
    std::optional<bool> expected = test->TBool();
    return !expected || *expected == value();
}

// Units the player cannot see are left out, so the unit and buff tests built on this list treat
// them as absent.
std::vector<Unit*> VisibleUnits(const HexCell* cell, Player* player) {
    std::vector<Unit*> units;
    if (cell->ImpassableUnit && cell->ImpassableUnit->IsPlayerSeeMe(player)) units.push_back(cell->ImpassableUnit);
    for (Unit* unit : cell->PassableUnits)
        if (unit && unit->IsPlayerSeeMe(player)) units.push_back(unit);
    return units;
}

int CountUnitsOfRow(const HexCell* cell, Player* player, const std::string& id) {
    int count = 0;
    for (Unit* unit : VisibleUnits(cell, player))
        if (unit->ConfigLine && unit->ConfigLine->ID == id) ++count;
    return count;
}

int SumBuffStacks(const HexCell* cell, Player* player, const std::string& buffID) {
    // The stacks are summed over the whole cell, so two visible units with 2 stacks each meet a
    // requirement of 4.
    int sum = 0;
    for (Unit* unit : VisibleUnits(cell, player))
        if (unit->BuffContainer) sum += unit->BuffContainer->GetBuffStacks(buffID);
    return sum;
}

}  // namespace

Selector::Selector(std::string id) : ID(std::move(id)) {
    // Looks up by the member, because the parameter id has already been moved from.
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigSelector>()->GetItem(ID);
}

std::vector<HexCell*> Selector::SelectCellsOf(const std::string& id, Player* player, HexCell* center,
                                              Unit* attacker) const {
    auto& chain = NestingChain();
    // The chain holds the selectors already running, so 32 levels run and the 33rd is refused. Two
    // rows naming each other therefore end with an empty innermost result and unwind normally.
    if (static_cast<int>(chain.size()) >= MaxNestingDepth) {
        std::string names;
        for (const std::string& name : chain) names += name + " > ";
        // Cuts the trailing separator of three characters, turning "A > B > " into "A > B". The
        // chain is not empty here, so the subtraction cannot wrap.
        platform::Log::Error(fmt::format("Selectors nest deeper than {}; \"{}\" is refused under {}", MaxNestingDepth,
                                         id, names.substr(0, names.size() - 3)));
        return {};
    }
    return Selector(id).SelectCells(player, center, attacker);
}

std::vector<HexCell*> Selector::SelectCells(Player* player, HexCell* center, Unit* attacker) {
    NestingScope scope(ID);
    if (!ConfigLine) return {};
    const ItemConfigSelector& row = *ConfigLine;
    // Computed from the centre passed in, before any centre is resolved, and kept on the object.
    // All centres of a multi-centre row are thus tested against the same area.
    if (!CustomArea && !row.IsInAnotherSelector.empty())
        CustomArea = std::make_unique<std::vector<HexCell*>>(
            SelectCellsOf(TextOf(row.IsInAnotherSelector[0]), player, center, attacker));

    const auto& centers = row.MultipleCenterCell;
    // With one entry, the cells of that selector become the centres. With two, the second names a
    // filter run over those cells, and the cells of the units it returns become the centres. Any
    // other count uses the given centre.
    if (centers.size() != 1 && centers.size() != 2) return SelectCellsFromSingleCenter(player, center, attacker);

    // The row's cell limit works inside each single-centre call, not on this union: a limit of 3
    // with two centres whose cells do not overlap can give 6.
    std::vector<HexCell*> results;
    std::vector<HexCell*> centerCells = SelectCellsOf(TextOf(centers[0]), player, center, attacker);
    if (centers.size() == 2) {
        for (Unit* unit : Filter(TextOf(centers[1])).FilterCells(centerCells, attacker, player))
            if (unit) AppendMissing(results, SelectCellsFromSingleCenter(player, unit->Cell, attacker));
    } else {
        for (HexCell* cell : centerCells) AppendMissing(results, SelectCellsFromSingleCenter(player, cell, attacker));
    }
    return results;
}

// The first source that applies wins: fixed coordinates, then a random cell of another selector,
// then the attacker's cell, then the centre passed in.
HexCell* Selector::GetCenter(Player* player, HexCell* center, Unit* attacker) {
    const ItemConfigSelector& row = *ConfigLine;
    if (!row.CustomCenterCellWithCoordinates.empty()) {
        const auto& xy = row.CustomCenterCellWithCoordinates;
        // A lone coordinate means no centre, not the passed one, so the single-cell, ring, ray and
        // custom shapes add nothing.
        if (xy.size() < 2) return nullptr;
        return CellManager::Instance().GetCell(IntOf(xy[0]), IntOf(xy[1]));
    }
    const std::string random = TextOf(row.RandomCenterCell);
    if (!random.empty()) {
        std::vector<HexCell*> cells = SelectCellsOf(random, player, center, attacker);
        // An empty random selection falls back to the passed centre directly, without trying
        // BindToAttacker. The draw is repeated for each centre of a multi-centre row.
        if (cells.empty()) return center;
        return cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cells.size())))];
    }
    if (MyBool::IsTrue(row.BindToAttacker) && attacker) return attacker->Cell;
    return center;
}

std::vector<HexCell*> Selector::SelectCellsFromSingleCenter(Player* player, HexCell* center, Unit* attacker) {
    const ItemConfigSelector& row = *ConfigLine;
    // From here on center is the resolved one, and this is also what the centre removal and the
    // sub-selectors receive.
    center = GetCenter(player, center, attacker);
    auto& cellManager = CellManager::Instance();
    std::vector<HexCell*> results;
    // The shapes below are offered first, into an empty list: a cell taken already is refused.
    auto offer = [&](const std::vector<HexCell*>& cells) {
        results.reserve(cells.size());
        const bool tests = HasCellTests(row, CustomArea != nullptr);
        TakenCells taken(cells.size());
        for (HexCell* cell : cells) {
            if (!cell || !ConfigLine) continue;
            HexCell** slot = taken.Find(cell);
            // The duplicate check comes first because it is cheaper than the cell tests. Rejected
            // cells are not recorded, only accepted ones.
            if (*slot || (tests && !PassesCellTests(player, cell))) continue;
            results.push_back(cell);
            *slot = cell;
        }
    };

    // Single cell beats all cells, and both shut out the other shapes. Radius, ray and custom
    // shape can be combined, and their cells are joined in that order.
    if (MyBool::IsTrue(row.IsSingleCell)) {
        if (center) offer({center});
    } else if (MyBool::IsTrue(row.IsAllCells)) {
        if (cellManager.AllCells && cellManager.AllCells->size() > 0)
            offer(cellManager.GetAllCellsSortingByNearerDistance(center));
    } else if (center) {
        // Shapes around nothing select nothing.
        const auto& radius = row.Radius;
        // Extra radius widens only the outer edge: a Radius of 1 and 3 with 2 extra covers rings 1
        // to 5, and a single 2 with 1 extra covers 0 to 3.
        const int extra = GetExtraRadius(player, ID);
        if (radius.size() == 1) offer(cellManager.GetCellsInMinMaxRing(center, 0, IntOf(radius[0]) + extra));
        else if (radius.size() >= 2)
            offer(cellManager.GetCellsInMinMaxRing(center, IntOf(radius[0]), IntOf(radius[1]) + extra));
        if (MyBool::IsTrue(row.IsRay)) AddRay(player, center, results);
        if (!row.CustomShape.empty()) AddCustomShape(player, center, results);
    }

    // Done before the limit is applied, so the centre does not use up one of the allowed cells.
    if (center && !results.empty() && MyBool::IsTrue(row.IsRemoveCenterCell))
        results.erase(std::remove(results.begin(), results.end(), center), results.end());
    // Shuffling and reversing must precede the cut: they decide which cells survive it. A limit of
    // 3 then keeps three random cells, or the last three of the original order.
    if (results.size() > 1 && MyBool::IsTrue(row.IsShuffle)) Util::Shuffle(results);
    if (results.size() > 1 && MyBool::IsTrue(row.IsReverse)) Util::Reverse(results);

    const int max = IntOf(row.MaxSelectCellsCount);
    const bool includeSubs = MyBool::IsTrue(row.IsIncludeSubSelectorsCount);
    if (max > 0 && static_cast<int>(results.size()) > max) results.resize(static_cast<size_t>(max));
    // Sub-selector cells skip this row's tests, shuffle and centre removal. With a limit of 5, 3
    // own cells and 4 new sub cells, the result is 7, or 5 when subs are included in the count;
    // subs are not run at all if the included count is already full.
    if (!row.SubSelectors.empty() && (!includeSubs || max <= 0 || static_cast<int>(results.size()) < max))
        for (const auto& sub : row.SubSelectors)
            AppendMissing(results, SelectCellsOf(TextOf(sub), player, center, attacker));
    if (includeSubs && max > 0 && static_cast<int>(results.size()) > max) results.resize(static_cast<size_t>(max));
    return results;
}

int Selector::GetDirection(Player* player) const {
    // The axis is 0 to 5 and the offset is added without wrapping, so axis 5 with offset 2 is
    // passed on as 7.
    return (MyBool::IsTrue(ConfigLine->IsCanRotate) ? GetPlayerAxis(player) : 0) + IntOf(ConfigLine->RotationOffset);
}

void Selector::AddRay(Player* player, HexCell* center, std::vector<HexCell*>& results) {
    const ItemConfigSelector& row = *ConfigLine;
    const auto& validity = row.IsRayEndIfOneCellIsNotValid;
    const bool endAtRejected = !validity.empty() && MyBool::IsTrue(validity[0]);
    const bool skipFirst = validity.size() > 1 && MyBool::IsTrue(validity[1]);
    const int direction = GetDirection(player);
    const int length = IntOf(row.RayLength);
    auto& cellManager = CellManager::Instance();
    // Step 0 is the centre itself and counts towards the length: RayLength 4 reaches distances 0
    // to 3, and skipping the first leaves three cells.
    for (int i = skipFirst ? 1 : 0; i < length; ++i) {
        HexCell* cell = cellManager.GetCell(center->Coordinates + CellManager::RotateCoordinate(platform::hexgrid::AxialCoordinates{0, i}, direction));
        if (!cell) {
            // Without this flag the ray passes over the gap and carries on with cells behind it.
            if (MyBool::IsTrue(row.IsRayEndWithVoidCell)) break;
            continue;
        }
        // A cell taken by an earlier shape is not a rejection. CheckSingleCell would return false
        // for it and could end the ray too early.
        if (Contains(results, cell)) continue;
        if (!CheckSingleCell(player, cell, results) && endAtRejected) break;
    }
}

void Selector::AddCustomShape(Player* player, HexCell* center, std::vector<HexCell*>& results) {
    for (HexCell* cell : CellManager::Instance().GetCustomShape(center, ConfigLine->CustomShape, GetDirection(player),
                                                                MyBool::IsTrue(ConfigLine->IsCustomShapeEndWithVoidCell)))
        CheckSingleCell(player, cell, results);
}

bool Selector::CheckSingleCell(Player* player, HexCell* cell, std::vector<HexCell*>& results) {
    // CheckCell arrives here without the row check SelectCells makes, so a missing row has to be
    // caught before PassesCellTests dereferences it.
    if (!cell || !ConfigLine || Contains(results, cell) || !PassesCellTests(player, cell)) return false;
    results.push_back(cell);
    return true;
}

// All set tests must hold, and the first failure ends the check. The callers guarantee a cell and
// a row; the player may be null.
bool Selector::PassesCellTests(Player* player, HexCell* cell) const {
    const ItemConfigSelector& row = *ConfigLine;
    auto opponent = [player] { return player ? player->GetOpponentPlayer() : nullptr; };

    if (!Holds(row.IsEmpty, [cell] { return cell->IsEmpty(); })) return false;
    if (row.IsContainFilteredUnit)
        if (const std::string filter = TextOf(row.IsContainFilteredUnit);
            !filter.empty() && !cell->IsContainFilteredUnit(player, filter))
            return false;
    if (!Holds(row.IsContainPlayerUnit, [&] { return cell->IsContainPlayerUnit(player); })) return false;
    if (!Holds(row.IsContainOpponentUnit, [&] { return cell->IsContainPlayerUnit(opponent()); })) return false;
    if (!Holds(row.IsContainOpponentUnitExceptInvisible,
               [&] { return cell->IsContainPlayerUnitExceptInvisible(opponent(), player); }))
        return false;
    if (!Holds(row.IsTacticalLocation, [cell] { return cell->IsTacticalLocation; })) return false;
    if (!Holds(row.IsPassable, [cell] { return cell->IsPassable(); })) return false;
    if (!Holds(row.IsInPlayerBaseline, [&] { return Contains(CellManager::Instance().GetPlayerBaseline(player), cell); }))
        return false;
    if (!Holds(row.IsInOpponentBaseline,
               [&] { return Contains(CellManager::Instance().GetOpponentOfPlayerBaseline(player), cell); }))
        return false;
    if (CustomArea && !row.IsInAnotherSelector.empty()) {
        // Without a second entry, or with one other than "true" in any letter case, the cell must
        // lie outside the area; "true" demands that it lie inside.
        const bool wanted = row.IsInAnotherSelector.size() > 1 && IsTrueText(TextOf(row.IsInAnotherSelector[1]));
        if (Contains(*CustomArea, cell) != wanted) return false;
    }
    for (const auto& pair : row.IsContainUnits)
        if (pair && CountUnitsOfRow(cell, player, TextOf(pair->Str)) < IntOf(pair->Int)) return false;
    // The number is the first count refused: 1 bars any visible unit of that row, 2 tolerates one,
    // and 0 or a missing number refuses every cell.
    for (const auto& pair : row.IsNotContainUnits)
        if (pair && CountUnitsOfRow(cell, player, TextOf(pair->Str)) >= IntOf(pair->Int)) return false;
    for (const auto& entry : row.IsBuffStacks)
        if (entry && SumBuffStacks(cell, player, TextOf(entry->BuffID)) < ParseInt(TextOf(entry->Stacks))) return false;
    for (const auto& entry : row.IsNoBuffStacks)
        if (entry && SumBuffStacks(cell, player, TextOf(entry->BuffID)) >= ParseInt(TextOf(entry->Stacks)))
            return false;
    return true;
}

bool Selector::CheckCell(const std::string& selectorID, HexCell* cell, Player* player) {
    // Starts empty, so the duplicate check cannot interfere and the answer depends on the cell
    // tests alone.
    std::vector<HexCell*> results;
    return Selector(selectorID).CheckSingleCell(player, cell, results);
}

int Selector::GetPlayerAxis(Player* player) {
    auto& axes = Tables().PlayerSelectorAxisDict;
    auto it = axes.find(player);
    const int stored = it == axes.end() ? 0 : it->second;
    // Adding 600, a multiple of 6, keeps the remainder non-negative for stored values down to
    // -600: -1 becomes 599 % 6 = 5, and 7 becomes 1.
    return (stored + 600) % 6;
}

void Selector::SetPlayerAxis(Player* player, int axis) {
    // Stored as given; GetPlayerAxis does the wrapping when it reads.
    Tables().PlayerSelectorAxisDict[player] = axis;
}

platform::Quaternion Selector::GetPlayerAxisRotation(Player* player) {
    // Axis 0 faces 30 degrees and axis 5 faces 330, in steps of 60.
    return platform::Quaternion::Euler(0, static_cast<float>(GetPlayerAxis(player) * 60 + 30), 0);
}

void Selector::AddExtraRadius(Player* player, const std::string& id, int r) {
    // Amounts add up, so an effect can undo its bonus by adding the negative. The entry then stays
    // at 0, which reads the same as no entry.
    Tables().ExtraRadiusDict[player][id] += r;
}

int Selector::GetExtraRadius(Player* player, const std::string& id) {
    auto& sides = Tables().ExtraRadiusDict;
    auto side = sides.find(player);
    if (side == sides.end()) return 0;
    auto it = side->second.find(id);
    return it == side->second.end() ? 0 : it->second;
}

void Selector::RemovePlayerEntries(const Player* player) {
    // A side destroyed at the world's end must not make the tables again.
    if (!platform::WorldState::Has<PlayerTables>()) return;
    Tables().PlayerSelectorAxisDict.erase(player);
    Tables().ExtraRadiusDict.erase(player);
}

void Selector::ClearPlayerTables() {
    if (!platform::WorldState::Has<PlayerTables>()) return;
    // Only the contents go. The tables object stays, so its constructor does not register the
    // run-start listener a second time.
    Tables().PlayerSelectorAxisDict.clear();
    Tables().ExtraRadiusDict.clear();
}
