// A computer side grading every cell of the largest shipped battlefield with the shipped profile, as
// the game runs it (spread over frames), as a ratio against the path-distance queries the grading
// makes, run alone in one go.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIManager.h"
#include "ai/ActionGradeCells.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"
#include "presentation/MainScene.h"
#include "support/BattleSides.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"

namespace {

// The queries of one grading: every cell within each location's reach, two pylon and two baseline
// distances per cell.
void PathQueriesAlone(Player* side, const ItemConfigAI& profile) {
    auto& cells = CellManager::Instance();
    std::vector<HexCell*> all;
    for (auto& [c, cell] : *cells.AllCells) all.push_back(cell);
    long long sum = 0;
    std::vector<HexCell*> locations = cells.GetTacticalLocationList();
    std::vector<int> reaches(locations.size(), static_cast<int>(profile.TacticsLocationCellPriority.size()) - 1);
    if (HexCell* centre = cells.GetCenterCellInBattleField()) {
        locations.push_back(centre);
        reaches.push_back(static_cast<int>(profile.CenterCellPriority.size()) - 1);
    }
    for (std::size_t i = 0; i < locations.size(); ++i)
        for (HexCell* c : cells.GetCellsInRadius(locations[i], reaches[i]))
            if (c != locations[i]) sum += cells.GetPathFindDistance(side, locations[i], c, true, false);
    for (HexCell* c : all) {
        HexCell* target = nullptr;
        sum += cells.GetDistanceBetweenOpponentPylon(side, c, target, true, false);
        sum += cells.GetDistanceBetweenMyPylon(side, c, target, true, false);
        sum += cells.GetDistanceBetweenOpponentBaseline(side, c, target, true, false);
        sum += cells.GetDistanceBetweenMyBaseline(side, c, target, true, false);
    }
    benchmark::DoNotOptimize(sum);
}

void BM_GradeCellsOfTheLargestShippedField(benchmark::State& state) {
    MainScene* scene = bench::SetUpShippedWorld();
    std::string sizes;
    const std::string field = bench::LargestShippedField(scene, sizes);
    const std::size_t count = bench::BuildShippedField(scene, field);
    bench::TwoSides sides;
    bench::JoinRound(sides);
    auto profile = ConfigManager::Instance().GetConfig<ConfigAI>()->GetItem("main_ai_1");
    auto* owner = platform::GameObject::Create("agent")->AddComponent<platform::bt::BehaviorTree>();
    long long frames = 0;
    int runs = 0;
    bench::RunWithRatio(
        state,
        [&] {
            auto handle = owner->StartCoroutine(ActionGradeCells::Co_StartGrade(profile, owner, &sides.opponent));
            const long long before = platform::Time::frameCount();
            platform::Engine::Get().RunUntil([&] { return !handle.IsRunning(); }, 100000);
            frames += platform::Time::frameCount() - before;
            ++runs;
        },
        [&] { PathQueriesAlone(&sides.opponent, *profile); });
    state.counters["cells"] = static_cast<double>(count);
    state.counters["frames"] = runs ? static_cast<double>(frames) / runs : 0;
    bench::RequireWork(state, static_cast<double>(count), "cells");
    state.SetLabel(field + " of" + sizes);
    platform::ResetWorld();
}
BENCHMARK(BM_GradeCellsOfTheLargestShippedField)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
