// 1,000 effect executions, each through a radius-3 selector and a filter on a 400-cell field with
// 40 units, run to the end, as a ratio against a plain loop over the same cells and units.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "presentation/MainScene.h"
#include "support/Ratio.h"
#include "units/Unit.h"

namespace {
constexpr int kExecutions = 1000;
constexpr int kSide = 20;  // 20 x 20 cells
constexpr int kUnitEvery = 10;

struct Field {
    Player caster, other;
    std::vector<HexCell*> cells;
};

std::unique_ptr<Field> SetUpField() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto field = std::make_unique<Field>();
    field->caster.PlayerOwnership = EPlayerOwnership::Player;
    field->other.PlayerOwnership = EPlayerOwnership::Opponent;
    auto& cellManager = CellManager::Instance();
    cellManager.AllCells = std::make_unique<CellManager::CellMap>();
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) {
            auto* cell = platform::GameObject::Create("cell")->AddComponent<HexCell>();
            cell->Coordinates = {x, y};
            cellManager.AllCells->Set(cell->Coordinates, cell);
            field->cells.push_back(cell);
        }
    for (size_t i = 0; i < field->cells.size(); i += kUnitEvery) {
        auto* unit = platform::GameObject::Create("unit")->AddComponent<Unit>();
        unit->Pointer = std::make_shared<MonoPointer<Unit>>(unit);
        unit->ConfigLine = std::make_shared<ItemConfigUnit>();
        unit->ConfigLine->PassCost = MyInt::From(-1);
        unit->Owner = i % 20 == 0 ? &field->caster : &field->other;
        unit->Cell = field->cells[i];
        field->cells[i]->SetUnit(unit);
    }
    auto selector = std::make_shared<ItemConfigSelector>();
    selector->ID = "bench_radius_3";
    selector->Radius = {MyInt::From(3)};
    ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig(selector->ID, selector);
    auto filter = std::make_shared<ItemConfigFilter>();
    filter->ID = "bench_filter";
    ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig(filter->ID, filter);
    // One on-unit step per unit the filter keeps; the steps are hosted by the main scene.
    auto effect = std::make_shared<ItemConfigEffect>();
    effect->ID = "bench_effect";
    effect->TargetType = MyString::From("Unit");
    ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(effect->ID, effect);
    platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
    return field;
}

void BM_EffectExecutionVsPlainCellLoop(benchmark::State& state) {
    auto field = SetUpField();
    const size_t cellCount = field->cells.size();
    int finished = 0;
    auto executeAll = [&] {
        for (int i = 0; i < kExecutions; ++i) {
            HexCell* center = field->cells[static_cast<size_t>(i) % cellCount];
            EffectManager::Instance().CreateEffect("bench_radius_3", "bench_filter", "bench_effect", center,
                                                   &field->caster, nullptr, nullptr, nullptr, nullptr, 1, nullptr,
                                                   [&](const auto&) { ++finished; });
        }
        EffectManager::Instance().ClearAllEffects();
    };
    // Tables are read on first use; that is not what is measured.
    executeAll();
    // The same cells looked up by coordinate, and their units counted.
    bench::RunWithRatio(state, executeAll, [&] {
        int units = 0;
        auto& cellManager = CellManager::Instance();
        for (int i = 0; i < kExecutions; ++i) {
            const auto c = field->cells[static_cast<size_t>(i) % cellCount]->Coordinates;
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = std::max(-3, -dx - 3); dy <= std::min(3, -dx + 3); ++dy)
                    if (HexCell* cell = cellManager.GetCell(c.X + dx, c.Y + dy); cell && cell->ImpassableUnit) ++units;
        }
        benchmark::DoNotOptimize(units);
    },
    // A frame passes between runs, as in a battle, so the engine lets go of the steps the last run
    // stopped instead of keeping them all.
    [] { platform::Engine::Get().Step(); }, [] {});
    state.counters["finished_per_run"] =
        static_cast<double>(finished) / static_cast<double>(state.iterations() + 1);
    bench::RequireWork(state, finished, "finished effects");
    bench::Goal(state, 25);
}
BENCHMARK(BM_EffectExecutionVsPlainCellLoop)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
