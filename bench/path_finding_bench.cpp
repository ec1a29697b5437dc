// Path finding and walking ranges on a battlefield of side x side cells with a tenth of them
// holding units (most blocking, some passable), each as a ratio against a plain breadth-first
// search over the same cells: PathFind between 1,000 random pairs, and the walking range of
// every unit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindStruct.h"
#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "support/Ratio.h"
#include "units/Unit.h"

using platform::hexgrid::AxialCoordinates;

namespace {
constexpr int kPairs = 1000;
constexpr int kMoveSteps = 5;

struct Field {
    std::vector<HexCell*> cells;
    std::vector<HexCell*> unitCells;
    std::vector<std::pair<HexCell*, HexCell*>> pairs;
};

// Offset rows, as a rectangular battlefield is laid out; every step costs 1.
Field BuildField(int side, int units) {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Random::InitState(42);
    Field field;
    auto& manager = CellManager::Instance();
    manager.AllCells = std::make_unique<CellManager::CellMap>();
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            auto* cell = platform::GameObject::Create("cell")->AddComponent<HexCell>();
            cell->Coordinates = {col - (row - (row & 1)) / 2, row};
            cell->PassCost = 1;
            manager.AllCells->Set(cell->Coordinates, cell);
            field.cells.push_back(cell);
        }
    const int count = static_cast<int>(field.cells.size());
    while (static_cast<int>(field.unitCells.size()) < units) {
        HexCell* cell = field.cells[static_cast<size_t>(platform::Random::Range(0, count))];
        if (!cell->IsEmpty()) continue;
        auto* unit = platform::GameObject::Create("unit")->AddComponent<Unit>();
        auto row = std::make_shared<ItemConfigUnit>();
        // One in four is passable debris.
        row->PassCost = MyInt::From(field.unitCells.size() % 4 == 0 ? 0 : -1);
        unit->ConfigLine = row;
        unit->Cell = cell;
        cell->SetUnit(unit);
        field.unitCells.push_back(cell);
    }
    for (int i = 0; i < kPairs; ++i)
        field.pairs.emplace_back(field.cells[static_cast<size_t>(platform::Random::Range(0, count))],
                                 field.cells[static_cast<size_t>(platform::Random::Range(0, count))]);
    return field;
}

bool IsEnterable(Player* player, const HexCell* cell) {
    return !std::isinf(cell->GetPassCost(player));
}

// Breadth-first from a until b is met, then the path read back.
std::vector<HexCell*> BreadthFirstPath(Player* player, HexCell* a, HexCell* b) {
    const auto& manager = CellManager::Instance();
    std::unordered_map<const HexCell*, HexCell*> from{{a, a}};
    std::deque<HexCell*> queue{a};
    while (!queue.empty() && !from.count(b)) {
        HexCell* at = queue.front();
        queue.pop_front();
        for (const AxialCoordinates& dir : platform::hexgrid::Directions) {
            HexCell* next = manager.GetCell(at->Coordinates + dir);
            if (!next || from.count(next) || !IsEnterable(player, next)) continue;
            from.emplace(next, at);
            queue.push_back(next);
        }
    }
    std::vector<HexCell*> path;
    if (a == b || !from.count(b)) return path;
    for (HexCell* at = b; at != a; at = from[at]) path.push_back(at);
    return path;
}

// Breadth-first to a depth, every passable cell.
std::vector<HexCell*> BreadthFirstRange(HexCell* center, int steps) {
    const auto& manager = CellManager::Instance();
    std::unordered_set<const HexCell*> seen{center};
    std::vector<HexCell*> cells;
    std::deque<std::pair<HexCell*, int>> queue{{center, 0}};
    while (!queue.empty()) {
        auto [at, depth] = queue.front();
        queue.pop_front();
        if (depth >= steps) continue;
        for (const AxialCoordinates& dir : platform::hexgrid::Directions) {
            HexCell* next = manager.GetCell(at->Coordinates + dir);
            if (!next || !next->IsPassable() || !seen.insert(next).second) continue;
            cells.push_back(next);
            queue.emplace_back(next, depth + 1);
        }
    }
    return cells;
}

void BM_PathFindVsBreadthFirst(benchmark::State& state) {
    Field field = BuildField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Player human;
    human.PlayerOwnership = EPlayerOwnership::Player;
    auto& manager = CellManager::Instance();
    size_t reached = 0;
    bench::RunWithRatio(
        state,
        [&] {
            reached = 0;
            for (auto [a, b] : field.pairs) {
                auto path = manager.PathFind(&human, a, b, false, false);
                reached += !path->Path.empty() && path->Path.back() == b;
            }
            benchmark::DoNotOptimize(reached);
        },
        [&] {
            size_t found = 0;
            for (auto [a, b] : field.pairs) found += !BreadthFirstPath(&human, a, b).empty();
            benchmark::DoNotOptimize(found);
        });
    state.counters["reached"] = static_cast<double>(reached);
    platform::ResetWorld();
}
BENCHMARK(BM_PathFindVsBreadthFirst)->Args({20, 40})->Args({40, 160})->Unit(benchmark::kMillisecond);

void BM_MoveRangeVsBreadthFirst(benchmark::State& state) {
    Field field = BuildField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Player human;
    human.PlayerOwnership = EPlayerOwnership::Player;
    auto& manager = CellManager::Instance();
    size_t listed = 0;
    bench::RunWithRatio(
        state,
        [&] {
            listed = 0;
            for (HexCell* cell : field.unitCells)
                if (auto range = manager.GetPossibleMoveCells(&human, cell, kMoveSteps, false)) listed += range->size();
            benchmark::DoNotOptimize(listed);
        },
        [&] {
            size_t found = 0;
            for (HexCell* cell : field.unitCells) found += BreadthFirstRange(cell, kMoveSteps).size();
            benchmark::DoNotOptimize(found);
        });
    state.counters["listed"] = static_cast<double>(listed);
    platform::ResetWorld();
}
BENCHMARK(BM_MoveRangeVsBreadthFirst)->Args({20, 40})->Args({40, 160})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
