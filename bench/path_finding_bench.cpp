// Path finding, walking and attack ranges on a battlefield of side x side shipped cells that the
// asking (human) side sees, with a tenth of them holding units (most blocking, some passable), each
// as a ratio against a plain breadth-first search over a flat array of the same cells: PathFind
// between 1,000 random pairs, and the walking and attack range of every unit. Then the distance
// query the computer sides run: every cell's path distance from 20 units on the largest shipped
// battlefield from one sweep per unit (and, for comparison, pair by pair), against 20 breadth-first
// sweeps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindStruct.h"
#include "battlefield/PathFindingDistances.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "support/BattleSides.h"
#include "support/LargeField.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"
#include "units/Unit.h"
#include "units/Weapon.h"

using platform::hexgrid::AxialCoordinates;

namespace {
constexpr int kPairs = 1000;
constexpr int kMoveSteps = 5;
constexpr int kAttackRange = 3;
constexpr int kQueryUnits = 20;

// The cells in a flat array, each with its six neighbours' indices (-1 for none) and whether the
// asking side may enter it: what the baselines search.
struct FlatField {
    std::vector<int> neighbours;
    std::vector<uint8_t> enterable, passable;
    std::vector<AxialCoordinates> coordinates;
    // Scratch reused from search to search, told apart by a stamp.
    mutable std::vector<uint32_t> seenStamp;
    mutable std::vector<int> from, depth, queue;
    mutable uint32_t stamp = 0;

    int size() const { return static_cast<int>(coordinates.size()); }
    const int* around(int i) const { return &neighbours[static_cast<size_t>(i) * 6]; }
    void NextSearch() const {
        if (seenStamp.size() != coordinates.size()) {
            seenStamp.assign(coordinates.size(), 0);
            from.assign(coordinates.size(), -1);
            depth.assign(coordinates.size(), 0);
            queue.resize(coordinates.size());
        }
        ++stamp;
    }
};

struct Field {
    bench::TwoSides sides;
    std::vector<HexCell*> cells;
    std::vector<Unit*> units;
    std::vector<std::pair<int, int>> pairs;
    FlatField flat;
    std::shared_ptr<ItemConfigWeapon> gun;
};

int IndexOf(const Field& field, const HexCell* cell) {
    return static_cast<int>(std::find(field.cells.begin(), field.cells.end(), cell) - field.cells.begin());
}

std::vector<int> UnitCells(const Field& field) {
    std::vector<int> cells;
    for (Unit* unit : field.units) cells.push_back(IndexOf(field, unit->Cell));
    return cells;
}

// Read once, before anything is timed, from the cells as the side sees them.
void Flatten(Field& field, Player* asking) {
    auto& manager = CellManager::Instance();
    FlatField& flat = field.flat;
    std::vector<int> index(field.cells.size());
    for (HexCell* cell : field.cells) {
        flat.coordinates.push_back(cell->Coordinates);
        flat.enterable.push_back(!std::isinf(cell->GetPassCost(asking)));
        flat.passable.push_back(cell->IsPassable() && !cell->IsCoveredByFog(asking));
    }
    for (HexCell* cell : field.cells)
        for (const AxialCoordinates& dir : platform::hexgrid::Directions) {
            HexCell* next = manager.GetCell(cell->Coordinates + dir);
            flat.neighbours.push_back(next ? IndexOf(field, next) : -1);
        }
}

// Offset rows, as a rectangular battlefield is laid out, on the shipped world with the fog cleared.
std::unique_ptr<Field> BuildField(int side, int unitCount) {
    bench::SetUpShippedWorld();
    platform::Random::InitState(42);
    auto field = std::make_unique<Field>();
    bench::JoinRound(field->sides);
    std::vector<AxialCoordinates> coordinates;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) coordinates.push_back({col - (row - (row & 1)) / 2, row});
    bench::BuildShippedCellsAt(coordinates);
    auto& manager = CellManager::Instance();
    for (AxialCoordinates c : coordinates) field->cells.push_back(manager.GetCell(c));
    FogOfWarManager::Instance().FillFog(nullptr);
    FogOfWarManager::Instance().ClearAllFog();

    field->gun = std::make_shared<ItemConfigWeapon>();
    field->gun->ID = "bench_gun";
    for (int d = 0; d <= kAttackRange; ++d) field->gun->AttackRange.push_back(MyFloat::From(1));
    const int count = static_cast<int>(field->cells.size());
    while (static_cast<int>(field->units.size()) < unitCount) {
        HexCell* cell = field->cells[static_cast<size_t>(platform::Random::Range(0, count))];
        if (!cell->IsEmpty()) continue;
        Unit* unit = bench::MakeUnit(&field->sides.human, cell);
        // One in four is passable debris.
        if (field->units.size() % 4 == 0) {
            cell->RemoveUnit(unit);
            unit->ConfigLine->PassCost = MyInt::From(0);
            cell->SetUnit(unit);
        }
        auto weapon = std::make_shared<Weapon>();
        weapon->ConfigLine = field->gun;
        weapon->Owner = unit;
        weapon->Master = unit->Owner;
        unit->WeaponList.push_back(weapon);
        field->units.push_back(unit);
    }
    // Pairs end on cells a walker may enter: a blocked end is never reached by any search.
    while (static_cast<int>(field->pairs.size()) < kPairs) {
        const int a = platform::Random::Range(0, count), b = platform::Random::Range(0, count);
        if (field->cells[static_cast<size_t>(b)]->IsPassable()) field->pairs.emplace_back(a, b);
    }
    Flatten(*field, &field->sides.human);
    return field;
}

// Breadth-first from a until b is met, then the path read back; its length, 0 when not met.
size_t FlatPathLength(const FlatField& flat, int a, int b) {
    flat.NextSearch();
    int head = 0, tail = 0;
    flat.queue[static_cast<size_t>(tail++)] = a;
    flat.seenStamp[static_cast<size_t>(a)] = flat.stamp;
    while (head < tail && flat.seenStamp[static_cast<size_t>(b)] != flat.stamp) {
        const int at = flat.queue[static_cast<size_t>(head++)];
        const int* around = flat.around(at);
        for (int k = 0; k < 6; ++k) {
            const int next = around[k];
            if (next < 0 || flat.seenStamp[static_cast<size_t>(next)] == flat.stamp ||
                !flat.enterable[static_cast<size_t>(next)])
                continue;
            flat.seenStamp[static_cast<size_t>(next)] = flat.stamp;
            flat.from[static_cast<size_t>(next)] = at;
            flat.queue[static_cast<size_t>(tail++)] = next;
        }
    }
    if (a == b || flat.seenStamp[static_cast<size_t>(b)] != flat.stamp) return 0;
    std::vector<int> path;
    for (int at = b; at != a; at = flat.from[static_cast<size_t>(at)]) path.push_back(at);
    return path.size();
}

// Breadth-first to a depth over the cells that `open` lets through (all when none): how many it
// lists, the centre left out. With `distances`, every depth found is summed into it.
template <class Open>
size_t FlatSweep(const FlatField& flat, int center, int steps, Open&& open, long long* distances = nullptr) {
    flat.NextSearch();
    int head = 0, tail = 0;
    flat.queue[static_cast<size_t>(tail++)] = center;
    flat.seenStamp[static_cast<size_t>(center)] = flat.stamp;
    flat.depth[static_cast<size_t>(center)] = 0;
    size_t listed = 0;
    while (head < tail) {
        const int at = flat.queue[static_cast<size_t>(head++)];
        const int d = flat.depth[static_cast<size_t>(at)];
        if (d >= steps) continue;
        const int* around = flat.around(at);
        for (int k = 0; k < 6; ++k) {
            const int next = around[k];
            if (next < 0 || flat.seenStamp[static_cast<size_t>(next)] == flat.stamp || !open(next)) continue;
            flat.seenStamp[static_cast<size_t>(next)] = flat.stamp;
            flat.depth[static_cast<size_t>(next)] = d + 1;
            flat.queue[static_cast<size_t>(tail++)] = next;
            ++listed;
            if (distances) *distances += d + 1;
        }
    }
    return listed;
}

void BM_PathFindVsBreadthFirst(benchmark::State& state) {
    auto field = BuildField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Player* human = &field->sides.human;
    auto& manager = CellManager::Instance();
    size_t reached = 0;
    bench::RunWithRatio(
        state,
        [&] {
            reached = 0;
            for (auto [a, b] : field->pairs) {
                HexCell* end = field->cells[static_cast<size_t>(b)];
                auto path = manager.PathFind(human, field->cells[static_cast<size_t>(a)], end, false, false);
                reached += !path->Path.empty() && path->Path.back() == end;
            }
            benchmark::DoNotOptimize(reached);
        },
        [&] {
            size_t found = 0;
            for (auto [a, b] : field->pairs) found += FlatPathLength(field->flat, a, b) > 0;
            benchmark::DoNotOptimize(found);
        });
    const double share = static_cast<double>(reached) / kPairs;
    state.counters["reached"] = static_cast<double>(reached);
    state.counters["reached_share"] = share;
    state.counters["us_per_path"] = benchmark::Counter(static_cast<double>(kPairs), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
    if (bench::RequireWork(state, static_cast<double>(reached), "reached") && share <= 0.9)
        state.SkipWithError(("only " + std::to_string(share) + " of the pairs were reached").c_str());
    platform::ResetWorld();
    bench::Goal(state, 3);
}
BENCHMARK(BM_PathFindVsBreadthFirst)->Args({20, 40})->Args({40, 160})->Unit(benchmark::kMillisecond);

void BM_MoveRangeVsBreadthFirst(benchmark::State& state) {
    auto field = BuildField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Player* human = &field->sides.human;
    auto& manager = CellManager::Instance();
    size_t listed = 0;
    const std::vector<int> centres = UnitCells(*field);
    bench::RunWithRatio(
        state,
        [&] {
            listed = 0;
            for (Unit* unit : field->units)
                if (auto range = manager.GetPossibleMoveCells(human, unit->Cell, kMoveSteps, false))
                    listed += range->size();
            benchmark::DoNotOptimize(listed);
        },
        [&] {
            size_t found = 0;
            const FlatField& flat = field->flat;
            for (int centre : centres)
                found += FlatSweep(flat, centre, kMoveSteps, [&](int i) { return flat.passable[static_cast<size_t>(i)]; });
            benchmark::DoNotOptimize(found);
        });
    state.counters["listed"] = static_cast<double>(listed);
    bench::RequireWork(state, static_cast<double>(listed), "listed");
    platform::ResetWorld();
    bench::Goal(state, 2.5);
}
BENCHMARK(BM_MoveRangeVsBreadthFirst)->Args({20, 40})->Args({40, 160})->Unit(benchmark::kMillisecond);

void BM_AttackRangeVsBreadthFirst(benchmark::State& state) {
    auto field = BuildField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto& manager = CellManager::Instance();
    size_t listed = 0;
    const std::vector<int> centres = UnitCells(*field);
    bench::RunWithRatio(
        state,
        [&] {
            listed = 0;
            for (Unit* unit : field->units) listed += manager.GetAttackRangeCells(unit).size();
            benchmark::DoNotOptimize(listed);
        },
        [&] {
            size_t found = 0;
            for (int centre : centres) found += FlatSweep(field->flat, centre, kAttackRange, [](int) { return true; });
            benchmark::DoNotOptimize(found);
        });
    state.counters["listed"] = static_cast<double>(listed);
    bench::RequireWork(state, static_cast<double>(listed), "listed");
    platform::ResetWorld();
    bench::Goal(state, 2);
}
BENCHMARK(BM_AttackRangeVsBreadthFirst)->Args({20, 40})->Args({40, 160})->Unit(benchmark::kMillisecond);

// The computer side's distance query on the largest shipped battlefield: 20 units on its first
// free cells, and the flat copy of every cell the side may enter walking through units.
struct QueryField : Field {
    std::string label;
    Player* side = nullptr;
    std::vector<int> centres;
    std::size_t wanted = kQueryUnits;
};

// The largest shipped battlefield with 20 units, or the large field with 20 units a side.
std::unique_ptr<QueryField> BuildQueryField(bool large = false) {
    MainScene* scene = bench::SetUpShippedWorld();
    std::string sizes;
    const std::string row = large ? bench::AddLargeFieldRow() : bench::LargestShippedField(scene, sizes);
    bench::BuildShippedField(scene, row);
    auto field = std::make_unique<QueryField>();
    field->label = row + (large ? "" : " of" + sizes);
    if (large) field->wanted = 2 * bench::kLargeFieldUnitsPerSide;
    bench::JoinRound(field->sides);
    field->side = &field->sides.opponent;
    auto& manager = CellManager::Instance();
    for (auto& [c, cell] : *manager.AllCells) field->cells.push_back(cell);
    for (HexCell* cell : field->cells) {
        if (field->units.size() == field->wanted) break;
        if (!cell->IsEmpty()) continue;
        Unit* unit = bench::MakeUnit(field->units.size() % 2 ? field->side : &field->sides.human, cell);
        unit->ConfigLine->IsObsolutelyImpassable = MyBool::From(false);
        field->units.push_back(unit);
    }
    // The grading walks through units: every cell the side may enter when units are ignored.
    for (HexCell* cell : field->cells) {
        field->flat.coordinates.push_back(cell->Coordinates);
        field->flat.enterable.push_back(!std::isinf(cell->GetPassCost(field->side, true, false)));
        for (const AxialCoordinates& dir : platform::hexgrid::Directions) {
            HexCell* next = manager.GetCell(cell->Coordinates + dir);
            field->flat.neighbours.push_back(next ? IndexOf(*field, next) : -1);
        }
    }
    field->centres = UnitCells(*field);
    return field;
}

// The sum of every unit's distance to every other cell, asked pair by pair.
long long PairwiseDistanceSum(const QueryField& field, size_t& queries) {
    auto& manager = CellManager::Instance();
    long long sum = 0;
    queries = 0;
    for (Unit* unit : field.units)
        for (HexCell* cell : field.cells)
            if (cell != unit->Cell) {
                sum += manager.GetPathFindDistance(field.side, unit->Cell, cell, true, false);
                ++queries;
            }
    return sum;
}

// The same sum from one sweep per unit.
long long SweptDistanceSum(const QueryField& field, PathDistances& swept) {
    auto& manager = CellManager::Instance();
    long long sum = 0;
    for (Unit* unit : field.units) {
        manager.GetPathFindDistancesFrom(field.side, unit->Cell, true, false, swept);
        for (HexCell* cell : field.cells)
            if (cell != unit->Cell) sum += swept.To(cell);
    }
    return sum;
}

long long FlatDistanceSum(const QueryField& field) {
    long long sum = 0;
    const FlatField& flat = field.flat;
    for (int centre : field.centres)
        FlatSweep(flat, centre, flat.size(), [&](int i) { return flat.enterable[static_cast<size_t>(i)]; }, &sum);
    return sum;
}

// Times `sum` against the breadth-first sweeps and reports the field; queries is read after the run.
template <class Sum>
void RunQueryField(benchmark::State& state, const QueryField& field, const size_t& queries, Sum&& sum) {
    long long total = 0, flatSum = 0;
    bench::RunWithRatio(
        state,
        [&] {
            total = sum();
            benchmark::DoNotOptimize(total);
        },
        [&] {
            flatSum = FlatDistanceSum(field);
            benchmark::DoNotOptimize(flatSum);
        });
    state.counters["cells"] = static_cast<double>(field.cells.size());
    state.counters["units"] = static_cast<double>(field.units.size());
    state.counters["queries"] = static_cast<double>(queries);
    state.SetLabel(field.label);
    if (bench::RequireWork(state, static_cast<double>(queries), "queries") && field.units.size() < field.wanted)
        state.SkipWithError("the battlefield has too few free cells for the units");
    platform::ResetWorld();
}

// Every cell's path distance from each of 20 units, one sweep per unit as the grading asks them,
// against one breadth-first sweep per unit over the cells it may enter.
void RunDistancesFromUnits(benchmark::State& state, bool large) {
    auto field = BuildQueryField(large);
    PathDistances swept;
    size_t queries = 0;
    // The sweeps must give what the searches give, pair for pair.
    if (SweptDistanceSum(*field, swept) != PairwiseDistanceSum(*field, queries)) {
        state.SkipWithError("the sweeps and the pair-by-pair searches disagree");
        platform::ResetWorld();
        return;
    }
    RunQueryField(state, *field, queries, [&] { return SweptDistanceSum(*field, swept); });
    bench::Goal(state, 10);
}

void BM_DistancesFromUnitsOnLargestShippedField(benchmark::State& state) { RunDistancesFromUnits(state, false); }
BENCHMARK(BM_DistancesFromUnitsOnLargestShippedField)->Unit(benchmark::kMillisecond);

void BM_DistancesFromUnitsOnALargeFieldWithTwentyUnitsASide(benchmark::State& state) {
    RunDistancesFromUnits(state, true);
}
BENCHMARK(BM_DistancesFromUnitsOnALargeFieldWithTwentyUnitsASide)->Unit(benchmark::kMillisecond);

// The same distances asked pair by pair (two searches each), against the same baseline.
void BM_PairwiseDistancesFromUnitsOnLargestShippedField(benchmark::State& state) {
    auto field = BuildQueryField();
    size_t queries = 0;
    RunQueryField(state, *field, queries, [&] { return PairwiseDistanceSum(*field, queries); });
    // What the sweeps save: the searches pair by pair stay far behind them.
    bench::Goal(state, 250);
}
BENCHMARK(BM_PairwiseDistancesFromUnitsOnLargestShippedField)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
