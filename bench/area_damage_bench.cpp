// An area damage row on 40 units, through the selector, the filter and every action of the on-unit
// family, run to the end, as a ratio against 40 direct warhead damage calls on the same units.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "platform/engine/Engine.h"
#include "support/BattleSides.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/Warhead.h"

namespace {
constexpr int kUnits = 40;
// Upper bound on the frames one run may take before it counts as unfinished.
constexpr int kMaxFrames = 10000;

// Both sides plus plain pointers to the units, which this struct does not own.
struct Battle : bench::TwoSides {
    std::vector<Unit*> units;
    HexCell* center = nullptr;
};

std::unique_ptr<Battle> SetUpBattle() {
    bench::SetUpShippedBattlefield(4);
    // Held on the heap because the units and the effect calls keep the addresses of the two sides,
    // which must stay put when the battle is returned.
    auto battle = std::make_unique<Battle>();
    bench::JoinRound(*battle);
    std::vector<HexCell*> cells;
    for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
        if (cell) cells.push_back(cell);
    // A full hexagon of radius 4 has 1 + 3 * 4 * 5 = 61 cells, enough for the 40 units. With too
    // few cells the caller gets null and skips the benchmark.
    if (cells.size() < kUnits) return nullptr;
    for (int i = 0; i < kUnits; ++i)
        battle->units.push_back(bench::MakeUnit(i % 2 ? &battle->opponent : &battle->human, cells[i]));
    battle->center = CellManager::Instance().GetCell(0, 0);

    auto selector = std::make_shared<ItemConfigSelector>();
    selector->ID = "bench_area";
    // The same 4 as the battlefield's size, so that the area around the centre cell covers the
    // units wherever they stand.
    selector->Radius = {MyInt::From(4)};
    ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig(selector->ID, selector);
    auto filter = std::make_shared<ItemConfigFilter>();
    filter->ID = "bench_every_unit";
    ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig(filter->ID, filter);
    auto row = std::make_shared<ItemConfigEffect>();
    row->ID = "bench_area_damage";
    row->TargetType = MyString::From("Unit");
    // Names the same warhead and the same 1 that the direct calls pass to Warhead::Get, so both
    // sides of the ratio deal the same kind of damage.
    row->Damage = WarheadInfo::__Create(JsonStruct::Parse(R"(["main_warhead_1", "1"])"));
    ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(row->ID, row);
    return battle;
}

// Tests the condition before each frame, so work that is already complete costs no frame. The
// condition is asked once more at the end and must therefore have no side effects.
bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxFrames && !done(); ++i) platform::Engine::Get().Step();
    return done();
}

void BM_AreaDamageRowVsDirectWarheadCalls(benchmark::State& state) {
    auto battle = SetUpBattle();
    if (!battle) {
        state.SkipWithError("the battlefield has too few cells");
        return;
    }
    // Sets every unit back to 100 health. It runs ahead of the timed work, so damage does not pile
    // up from one run to the next.
    auto heal = [&] {
        for (Unit* unit : battle->units) unit->Health->SetValue(100);
    };
    bool allFinished = true;
    auto row = [&] {
        int finished = 0;
        EffectManager::Instance().CreateEffect("bench_area", "bench_every_unit", "bench_area_damage", battle->center,
                                               &battle->human, nullptr, nullptr, nullptr, nullptr, 1, nullptr,
                                               [&](const auto&) { ++finished; });
        // StepUntil stands on the left of && on purpose: it still runs after an earlier failure,
        // while one failed run keeps the flag false for good.
        allFinished = StepUntil([&] { return finished > 0; }) && allFinished;
        EffectManager::Instance().ClearAllEffects();
    };
    // Starts all 40 calls first and only then steps frames until each has reported back, so the
    // calls share their frames as the units of one row do.
    auto direct = [&] {
        int finished = 0;
        for (Unit* unit : battle->units)
            Warhead::Get("main_warhead_1", 1, 1.0f)
                ->DoDamage(&battle->human, nullptr, nullptr, unit->Owner, unit, true, [&] { ++finished; }, false, false);
        allFinished = StepUntil([&] { return finished == kUnits; }) && allFinished;
    };
    // Tables are read on first use; that is not what is measured.
    row();
    heal();
    // Read after the healing and before a second row, so the comparison below shows whether that
    // row really took health from a unit. Without it a row that selects nobody would look very
    // fast.
    const int before = battle->units.front()->Health->GetValue();
    row();
    if (battle->units.front()->Health->GetValue() >= before) state.SkipWithError("the row hit nothing");
    bench::RunWithRatio(state, row, direct, heal, heal);
    if (!allFinished) state.SkipWithError("a run did not finish");
    bench::Goal(state, 2);
}
BENCHMARK(BM_AreaDamageRowVsDirectWarheadCalls)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
