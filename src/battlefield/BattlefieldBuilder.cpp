// Building one battlefield row into the battle: coordinates, cells, baselines, pylons, miracles,
// tactical locations, preset units, fog and the row's world enhancements.
#include <algorithm>
#include "platform/text/Format.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/CellLooks.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/PresetUnitSet.h"
#include "data/records/Profession.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/hexgrid/HexLayout.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using platform::hexgrid::AxialCoordinates;
using Coordinates = std::vector<AxialCoordinates>;

namespace {
bool Contains(const Coordinates& list, AxialCoordinates c) { return std::find(list.begin(), list.end(), c) != list.end(); }

// Keeps the order of `list` and adds each coordinate once, even when `more` repeats it.
void AddMissing(Coordinates& list, const Coordinates& more) {
    for (AxialCoordinates c : more)
        if (!Contains(list, c)) list.push_back(c);
}

Coordinates Turned(const std::vector<platform::Vector2>& list, int rotation) {
    Coordinates out;
    out.reserve(list.size());
    for (platform::Vector2 v : list) out.push_back(CellManager::RotateCoordinate(v, rotation));
    return out;
}

void DataErrorOf(const ItemConfigBattleField& row, const char* column, const std::string& what) {
    Logger::LogError(fmt::format("ConfigBattleField row \"{}\" column {}: {}", row.ID, column, what));
}

// Index of a draw from a shrinking list that picks the last entry only when it is alone.
size_t DrawIndexSparingLast(size_t count) {
    // With 3 entries the draw is 0 or 1, with 1 entry it is 0. The list must not be empty; both
    // callers test that first.
    return static_cast<size_t>(platform::Random::Range(0, static_cast<int>(count) - 1));
}

template <class T>
bool ReadParam(const ItemConfigBattleField& row, size_t index, T& value) {
    // A value that cannot be converted throws. Catching it here turns a bad cell of the table into
    // an error line and a false result, so the build is not torn down by an exception. The index
    // is not checked, so the caller must have tested the number of parameters.
    try {
        value = Util::MyChangeType<T>(std::any(MyString::ToText(row.RandomGenerateParams[index])));
        return true;
    } catch (const std::exception& e) {
        DataErrorOf(row, "RandomGenerateParams", fmt::format("value {} cannot be read: {}", index, e.what()));
        return false;
    }
}

// The coordinates of the row, fixed or drawn; bad parameters give an empty layout and one error line.
CellManager::FieldLayout LayoutOf(const ItemConfigBattleField& row, int rotation) {
    CellManager::FieldLayout layout;
    const auto& params = row.RandomGenerateParams;
    // The number of parameters picks the way: none takes the fixed coordinates, exactly four draws
    // a new field, three or more than four grows the standing one from the first three values, and
    // one or two is an error.
    if (params.empty()) {
        layout.Cells = Turned(row.Coordinates, rotation);
        layout.PlayerPylons = Turned(row.PlayerPylonCoordinates, rotation);
        layout.OpponentPylons = Turned(row.OpponentPylonCoordinates, rotation);
        layout.PlayerBaseline = Turned(row.PlayerBaselineCoordinates, rotation);
        layout.OpponentBaseline = Turned(row.OpponentBaselineCoordinates, rotation);
        layout.MiraclePool = Turned(row.MiracleCoordinates, rotation);
        // A missing count is reported, but the layout is still returned with its coordinates, so
        // the field gets built.
        if (row.RandomTacticalLocationCount)
            layout.TacticalLocationCount = row.RandomTacticalLocationCount->GetValue();
        else
            DataErrorOf(row, "RandomTacticalLocationCount", "a battlefield with fixed coordinates needs a count");
        return layout;
    }
    if (params.size() == 4) {
        int distance = 0, passes = 0;
        float chance = 0, share = 0;
        // The chain stops at the first value that fails, which keeps it to one error line.
        if (!ReadParam(row, 0, distance) || !ReadParam(row, 1, passes) || !ReadParam(row, 2, chance) ||
            !ReadParam(row, 3, share))
            return layout;
        if (distance < 1) {
            DataErrorOf(row, "RandomGenerateParams", fmt::format("the distance {} is below 1", distance));
            return layout;
        }
        return CellManager::GenerateRandomField(distance, passes, chance, share, rotation,
                                                MyBool::IsTrue(row.IsMiracleCreatedInPlayerBaseline),
                                                MyBool::IsTrue(row.IsMiracleCreatedInOpponentBaseline));
    }
    if (params.size() < 3) {
        DataErrorOf(row, "RandomGenerateParams", fmt::format("growth needs three values, not {}", params.size()));
        return layout;
    }
    // Growth starts from the cells that already stand, so it cannot be the first field of a
    // battle.
    if (!CellManager::Instance().AllCells) {
        DataErrorOf(row, "RandomGenerateParams", "growth needs a battlefield that stands");
        return layout;
    }
    int passes = 0;
    float chance = 0, share = 0;
    if (!ReadParam(row, 0, passes) || !ReadParam(row, 1, chance) || !ReadParam(row, 2, share)) return layout;
    return CellManager::Instance().GrowRandomField(passes, chance, share);
}

std::vector<std::shared_ptr<StringIntPair>> ChooseMiracles(const ItemConfigBattleField& row,
                                                           const std::vector<std::shared_ptr<StringIntPair>>& set) {
    if (set.empty() || !row.RandomMiracleCount) return {};
    const int n = row.RandomMiracleCount->GetValue();
    // A negative count means the whole set in its given order; 0 gives none.
    if (n < 0) return set;
    std::vector<std::shared_ptr<StringIntPair>> left = set, chosen;
    // Draws without putting back: a count of 2 from 5 entries gives two different entries, and a
    // count of 9 from 5 gives all five in random order.
    while (static_cast<int>(chosen.size()) < n && !left.empty()) {
        auto at = left.begin() + platform::Random::Range(0, static_cast<int>(left.size()));
        chosen.push_back(*at);
        left.erase(at);
    }
    return chosen;
}

// The flag matters only for coordinates in `list`; any other coordinate passes whatever the flag
// says.
bool AllowedOn(const Coordinates& list, AxialCoordinates c, const MyBoolPtr& allowed) {
    return MyBool::IsTrue(allowed) || !Contains(list, c);
}

// A wait that a callback ends; shared so that a callback after a stopped build touches nothing gone.
using Flag = std::shared_ptr<bool>;
// Each wait needs its own flag, since a flag once set would end a later wait at once.
Flag NewFlag() { return std::make_shared<bool>(false); }

// The flag is taken by value so the routine holds its own share of it. When the callback has
// already run, the loop ends without losing a frame. If the callback never runs, the wait never
// ends, so callbacks set the flag before anything else.
platform::Routine WaitFor(Flag flag) {
    while (!*flag) co_await platform::NextFrame{};
}

void CreatePlaced(const std::string& id, HexCell* cell, Player* owner, std::function<void(Unit*)> then) {
    UnitManager::Instance().CreateUnitAtCell(id, cell, owner, nullptr, nullptr, false, std::move(then));
}

// The side's pylons share its health; with too little health for every coordinate one pylon
// carries it all.
platform::Routine PlacePylons(Player* side, Coordinates coordinates) {
    // A side that is missing, or whose profession names no pylon units, places nothing, and the
    // build goes on.
    if (!side || coordinates.empty()) co_return;
    auto profession = side->GetPrimaryProfession();
    if (!profession || !profession->ConfigLine || profession->ConfigLine->PylonUnits.empty()) co_return;
    const auto& units = profession->ConfigLine->PylonUnits;
    const int c = static_cast<int>(coordinates.size());
    for (int i = 0; i < c; ++i) {
        // Health is read anew for each pylon, because frames may pass while the one before is
        // being placed.
        const int h = side->Health ? side->Health->GetValue() : 0;
        const int share = h / c;
        Flag placed = NewFlag();
        // Units are taken in turn and start over when there are more coordinates than units: with
        // 2 units and 3 coordinates the third pylon is the first unit again.
        CreatePlaced(MyString::ToText(units[static_cast<size_t>(i) % units.size()]),
                     CellManager::Instance().GetCell(coordinates[static_cast<size_t>(i)]), side,
                     [=](Unit* unit) {
                         *placed = true;
                         // The flag is already set at this point, so a pylon that could not be
                         // created does not hold up the build.
                         if (!unit || !unit->Health) return;
                         const int m = side->Health ? side->Health->MaxValue() : 0;
                         // Health 2 over 3 coordinates gives a share of 0: this pylon takes the
                         // side's full maximum and all 2 health, and the loop ends after it.
                         if (share == 0) {
                             unit->Health->MaxValue(m);
                             unit->Health->SetValue(h);
                             return;
                         }
                         // The first pylon takes the remainder so the sum stays exact: a maximum
                         // of 20 and health of 10 over 3 pylons give 8, 6, 6 and 4, 3, 3.
                         unit->Health->MaxValue(m / c + (i == 0 ? m % c : 0));
                         unit->Health->SetValue(h / c + (i == 0 ? h % c : 0));
                     });
        if (share == 0) break;
        co_await WaitFor(placed);
    }
}

platform::Routine PlaceMiracles(std::vector<std::shared_ptr<StringIntPair>> chosen, Coordinates positions) {
    Player* neutral = PlayerManager::Instance().GetNeutralPlayer();
    for (const auto& entry : chosen) {
        if (!entry) continue;
        // An entry stands for as many miracles as its number says; without a number it places
        // none.
        for (int k = 0, count = entry->Int ? MyInt::ToInt(entry->Int) : 0; k < count; ++k) {
            // Once the positions run out, the remaining miracles are dropped without an error.
            if (positions.empty()) continue;
            auto at = positions.begin() + static_cast<std::ptrdiff_t>(DrawIndexSparingLast(positions.size()));
            HexCell* cell = CellManager::Instance().GetCell(*at);
            // Taken out before the unit is created, so no two miracles draw the same position.
            positions.erase(at);
            Flag placed = NewFlag();
            CreatePlaced(MyString::ToText(entry->Str), cell, neutral, [placed](Unit*) { *placed = true; });
            co_await WaitFor(placed);
        }
    }
}

// Units are placed one after another in the row's order, each waiting for the one before. The
// coordinates get the same rotation as the cells, or the units would land elsewhere on a turned
// field.
platform::Routine PlacePresetUnits(std::vector<std::shared_ptr<PresetUnitSet>> presets, Player* owner, int rotation) {
    for (const auto& preset : presets) {
        if (!preset) continue;
        Flag placed = NewFlag();
        CreatePlaced(MyString::ToText(preset->Unit),
                     CellManager::Instance().GetCell(CellManager::RotateCoordinate(preset->Coordinate, rotation)),
                     owner, [placed](Unit*) { *placed = true; });
        co_await WaitFor(placed);
    }
}

// Works through the entries as a chain: each call adds one enhancement and its callback starts the
// next, with `ended` run once after the last. Null entries are skipped. `side` must not be null;
// GiveWorldEnhancements tests it.
void AddWorldEnhancementsFrom(Player* side, std::vector<std::shared_ptr<BuffAndStacks>> entries, size_t j,
                              std::function<void()> ended) {
    while (j < entries.size() && !entries[j]) ++j;
    if (j >= entries.size()) {
        ended();
        return;
    }
    const std::string id = MyString::ToText(entries[j]->BuffID);
    // The current stacks are read only when this entry's turn comes, so an id listed twice is
    // reckoned with what its first entry added.
    const int stacks = entries[j]->CalculateIncreasedStacks(side->GetWorldEnhancementStacks(id), 1);
    side->AddWorldEnhancement(id, stacks, [side, entries, j, ended] {
        AddWorldEnhancementsFrom(side, entries, j + 1, ended);
    });
}

platform::Routine GiveWorldEnhancements(Player* side, std::vector<std::shared_ptr<BuffAndStacks>> entries) {
    if (!side || entries.empty()) co_return;
    Flag ended = NewFlag();
    AddWorldEnhancementsFrom(side, std::move(entries), 0, [ended] { *ended = true; });
    co_await WaitFor(ended);
}
}  // namespace

void CellManager::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("HexCell"))
        pools.RegisterTemplate(std::string("HexCell"), platform::PoolFiller(CellLooks::BuildHexCell));
    CellLooks::RegisterHighlightTemplates();
}

// Runs in a fixed order: work out the layout, choose miracles and tactical locations, create the
// cells, rebuild the map, mark baselines, then place units one group at a time. It can run on a
// standing field, which it extends. The parameters are taken by value because the routine outlives
// the call that starts it.
platform::Routine CellManager::Co_ExpandCells(std::string battleFields,
                                              std::vector<std::shared_ptr<StringIntPair>> miraclesSet,
                                              std::function<void()> allCellsOKCallback,
                                              std::function<void()> finishCallback) {
    auto& configs = ConfigManager::Instance();
    std::shared_ptr<ItemConfigBattleField> row = configs.GetConfig<ConfigBattleField>()->GetItem(battleFields);
    if (!row || !HexGrid || !Calculator) {
        Logger::LogError(fmt::format("CellManager: battlefield \"{}\" cannot be built: {}", battleFields,
                                     row ? "no cell grid" : "no such row"));
        // Neither callback runs on this path, so a caller that waits for one gets only the error
        // line.
        co_return;
    }
    const int rotation = row->Rotation ? row->Rotation->GetValue() : 0;
    FieldLayout layout = LayoutOf(*row, rotation);
    Coordinates& coordinates = layout.Cells;
    // Pylons and baselines need cells to stand on, so coordinates the row lists only there become
    // cells too.
    AddMissing(coordinates, layout.PlayerPylons);
    AddMissing(coordinates, layout.OpponentPylons);
    AddMissing(coordinates, layout.PlayerBaseline);
    AddMissing(coordinates, layout.OpponentBaseline);

    const auto miracles = ChooseMiracles(*row, miraclesSet);
    const Coordinates tacticalOnly = Turned(row->TacticalLocationCoordinates, rotation);
    Coordinates presetCoordinates;
    // Preset units have their places fixed by the row, so these coordinates are kept out of the
    // miracle draw below.
    for (const auto* presets : {&row->PresetUnitsForPlayer, &row->PresetUnitsForOpponent})
        for (const auto& preset : *presets)
            if (preset) presetCoordinates.push_back(RotateCoordinate(preset->Coordinate, rotation));

    platform::hexgrid::CoordinateMap<std::string> rowOfCell;
    Coordinates tacticalCandidates, miracleCandidates;
    const std::string hexCell = MyString::ToText(row->HexCell), baseLineHexCell = MyString::ToText(row->BaseLineHexCell);
    for (AxialCoordinates v : coordinates) {
        // A coordinate on either baseline takes the baseline cell row, even when it is also in the
        // general list.
        const bool onBaseline = Contains(layout.PlayerBaseline, v) || Contains(layout.OpponentBaseline, v);
        rowOfCell.Set(v, onBaseline ? baseLineHexCell : hexCell);
        // A candidate must pass the flag of each zone it lies in: one on the player's baseline
        // that also holds a pylon needs both flags. When the row lists tactical coordinates, only
        // those can be drawn.
        if (layout.TacticalLocationCount > 0 &&
            AllowedOn(layout.PlayerBaseline, v, row->IsTacticalLocaltionCreatedInPlayerBaseline) &&
            AllowedOn(layout.OpponentBaseline, v, row->IsTacticalLocaltionCreatedInOpponentBaseline) &&
            AllowedOn(layout.PlayerPylons, v, row->IsTacticalLocaltionCreatedInPlayerPylon) &&
            AllowedOn(layout.OpponentPylons, v, row->IsTacticalLocaltionCreatedInOpponentPylon) &&
            (tacticalOnly.empty() || Contains(tacticalOnly, v)))
            tacticalCandidates.push_back(v);
        // Stricter than the tactical test: pylon coordinates are refused outright, with no flag to
        // allow them. An empty pool sets no limit.
        if (!miracles.empty() && AllowedOn(layout.PlayerBaseline, v, row->IsMiracleCreatedInPlayerBaseline) &&
            AllowedOn(layout.OpponentBaseline, v, row->IsMiracleCreatedInOpponentBaseline) &&
            !Contains(layout.PlayerPylons, v) && !Contains(layout.OpponentPylons, v) &&
            (layout.MiraclePool.empty() || Contains(layout.MiraclePool, v)) && !Contains(presetCoordinates, v))
            miracleCandidates.push_back(v);
    }
    Coordinates tacticalLocations;
    // Ends early when candidates run out: a count of 5 with 3 candidates gives 3 locations.
    // Erasing the drawn one keeps a cell from being chosen twice.
    for (int left = layout.TacticalLocationCount; left > 0 && !tacticalCandidates.empty(); --left) {
        auto at = tacticalCandidates.begin() + static_cast<std::ptrdiff_t>(DrawIndexSparingLast(tacticalCandidates.size()));
        tacticalLocations.push_back(*at);
        tacticalCandidates.erase(at);
    }

    const bool isMineKillerStage = StageManager::Instance().IsMineKillerStage();
    auto* hexCells = configs.GetConfig<ConfigHexCell>();
    for (auto& [c, cellRowID] : rowOfCell) {
        // A cell that already stands is kept with its state, which is what lets a second row
        // extend the field.
        if (GetCell(c)) continue;
        auto cellRow = hexCells->GetItem(cellRowID);
        platform::Transform* t = cellRow ? Factory::Instance().Create(MyString::ToText(cellRow->PrefabName),
                                                                      Calculator->HexToWorld(c),
                                                                      platform::Quaternion::identity(),
                                                                      HexGrid->transform())
                                         : nullptr;
        HexCell* cell = t ? t->gameObject()->GetComponent<HexCell>() : nullptr;
        // Covers a missing cell row, a failed creation and an object without a HexCell alike. Only
        // this coordinate is left out; the rest of the field is still built.
        if (!cell) {
            Logger::LogError(fmt::format("CellManager: battlefield \"{}\" has no cell object for cell row \"{}\"",
                                         battleFields, cellRowID));
            continue;
        }
        t->SetLocalRotation(platform::Quaternion::identity());
        t->SetLocalScale({1, 1, 1});
        cell->Init(cellRow, isMineKillerStage);
    }
    // Rebuilt from the grid's children and not from this row's list, so cells of earlier rows stay
    // in the map beside the new ones. Children without a HexCell are passed over.
    auto all = std::make_unique<CellMap>();
    all->FillFromChildren(*HexGrid, [](platform::Transform* t) -> std::optional<HexCell*> {
        HexCell* cell = t->gameObject()->GetComponent<HexCell>();
        return cell ? std::optional<HexCell*>(cell) : std::nullopt;
    });
    // Each cell learns its coordinate from the finished map; the fog step below reads it from
    // there.
    for (auto& [c, cell] : *all) cell->Coordinates = c;
    AllCells = std::move(all);

    // Baselines are only ever switched on here, so marks set by an earlier row remain.
    for (AxialCoordinates c : layout.PlayerBaseline)
        if (HexCell* cell = GetCell(c)) cell->SetPlayerBaseLine(true);
    for (AxialCoordinates c : layout.OpponentBaseline)
        if (HexCell* cell = GetCell(c)) cell->SetOpponentBaseLine(true);

    Round* round = TurnManager::Instance().CurrentRound;
    // Pylons go to the two sides of the current round, while the preset units below go to the main
    // and opponent players. Without a round no pylons are placed.
    co_await PlacePylons(round ? round->GetPlayerPlayer() : nullptr, layout.PlayerPylons);
    co_await PlacePylons(round ? round->GetPlayerOpponent() : nullptr, layout.OpponentPylons);
    co_await PlaceMiracles(miracles, miracleCandidates);
    // The draw was made before the cells existed, so the mark waits until here; a coordinate whose
    // cell could not be created is skipped.
    for (AxialCoordinates c : tacticalLocations)
        if (HexCell* cell = GetCell(c)) cell->SetTacticalLocation(true, nullptr);
    auto& players = PlayerManager::Instance();
    co_await PlacePresetUnits(row->PresetUnitsForPlayer, players.GetMainPlayer(), rotation);
    co_await PlacePresetUnits(row->PresetUnitsForOpponent, players.GetOpponentPlayer(), rotation);
    // Clears fog for the baseline cells GetPlayerBaseLine returns, not just those this row lists.
    for (HexCell* cell : GetPlayerBaseLine()) FogOfWarManager::Instance().ClearFogAtCoor(cell->Coordinates, true);
    co_await GiveWorldEnhancements(players.GetMainPlayer(), row->WorldEnhancementForPlayer);
    co_await GiveWorldEnhancements(players.GetOpponentPlayer(), row->WorldEnhancementForOpponent);

    // Both callbacks run in the same step, this one first, once cells, units, fog and enhancements
    // are done. Either may be empty.
    if (allCellsOKCallback) allCellsOKCallback();
    if (finishCallback) finishCallback();
}
