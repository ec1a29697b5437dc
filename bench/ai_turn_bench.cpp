// One computer turn of 20 units on the largest shipped battlefield, and on a 169-cell field with 20
// units a side, as the game runs it (regrading before every command, spread over frames, with the
// real moves), as a ratio against one cell grading of the same battlefield run the same way: the
// turn stays within twice a grading per command. Frames of both are reported too.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/AIBase.h"
#include "ai/AITaskTypes.h"
#include "ai/AIVariables.h"
#include "ai/ActionControlAllUnit.h"
#include "ai/ActionGradeCells.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"
#include "support/BattleSides.h"
#include "support/LargeField.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"
#include "units/Speed.h"

namespace {

constexpr int kUnits = 20;

// `humans` units of the human side stand at the far end of the field.
void RunTurn(benchmark::State& state, MainScene* scene, const std::string& field, int humans) {
    bench::BuildShippedField(scene, field);
    RegisterAITaskTypes();
    bench::TwoSides sides;
    bench::JoinRound(sides);
    std::vector<HexCell*> all;
    for (auto& [c, cell] : *CellManager::Instance().AllCells) all.push_back(cell);
    // The computer's units on the first cells, a few human ones at the far end.
    const auto frigate = ConfigManager::Instance().GetConfig<ConfigUnit>()->GetItem("main_unit_frigate_2");
    std::vector<std::pair<Unit*, HexCell*>> units;
    for (int i = 0; i < kUnits; ++i) {
        Unit* unit = bench::MakeUnit(&sides.opponent, all[static_cast<std::size_t>(i)]);
        // The shipped frigate's row, every column set.
        unit->ConfigLine = frigate;
        unit->UnitSpeed = std::make_unique<Speed>();
        unit->UnitSpeed->SetValue(1);
        units.emplace_back(unit, unit->Cell);
    }
    for (std::size_t i = all.size() - static_cast<std::size_t>(humans); i < all.size(); ++i)
        bench::MakeUnit(&sides.human, all[i])->ConfigLine = frigate;
    auto profile = ConfigManager::Instance().GetConfig<ConfigAI>()->GetItem("main_ai_1");
    auto* tree = platform::GameObject::Create("agent")->AddComponent<platform::bt::BehaviorTree>();
    StoreTreeVariable<SharedPlayer>(tree, AIBase::Master, &sides.opponent);
    StoreTreeVariable<SharedConfigAI>(tree, AIBase::AIConfig, profile);
    long long turnFrames = 0, gradeFrames = 0;
    int runs = 0;
    auto runFrames = [](const std::function<bool()>& done) {
        // Moves take time: every frame lasts a sixtieth of a second.
        long long frames = 0;
        while (!done() && frames < 1000000) {
            platform::Engine::Get().Step(1.0f / 60);
            ++frames;
        }
        return frames;
    };
    bench::RunWithRatio(
        state,
        [&] {
            tree->SetRoot(std::make_unique<ActionControlAllUnit>());
            tree->EnableBehavior();
            turnFrames += runFrames([&] { return !tree->IsRunning(); });
            ++runs;
        },
        [&] {
            auto handle = tree->StartCoroutine(ActionGradeCells::Co_StartGrade(profile, tree, &sides.opponent));
            gradeFrames += runFrames([&] { return !handle.IsRunning(); });
        },
        [&] {
            // Every unit back on its cell with one move point.
            platform::Random::InitState(42);
            for (auto& [unit, cell] : units) {
                unit->ChangeCellInstantly(cell);
                unit->ClearCommandPoint();
                unit->AddCommandPoint("main_commandpoint_move", 1, nullptr);
            }
        },
        [] {});
    state.counters["units"] = kUnits;
    state.counters["cells"] = static_cast<double>(all.size());
    state.counters["turn_frames"] = runs ? static_cast<double>(turnFrames) / runs : 0;
    state.counters["grade_frames"] = runs ? static_cast<double>(gradeFrames) / runs : 0;
    state.SetLabel(field);
    // A turn is a grading before each of the 20 commands, and the moves between.
    bench::Goal(state, 40);
    bench::RequireWork(state, static_cast<double>(turnFrames), "frames of the turn");
}

void BM_OneComputerTurnOfTwentyUnits(benchmark::State& state) {
    MainScene* scene = bench::SetUpShippedWorld();
    std::string sizes;
    RunTurn(state, scene, bench::LargestShippedField(scene, sizes), 3);
    platform::ResetWorld();
}
BENCHMARK(BM_OneComputerTurnOfTwentyUnits)->Unit(benchmark::kMillisecond);

void BM_OneComputerTurnOfTwentyUnitsOnALargeField(benchmark::State& state) {
    MainScene* scene = bench::SetUpShippedWorld();
    RunTurn(state, scene, bench::AddLargeFieldRow(), bench::kLargeFieldUnitsPerSide);
    platform::ResetWorld();
}
BENCHMARK(BM_OneComputerTurnOfTwentyUnitsOnALargeField)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
