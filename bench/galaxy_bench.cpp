// Generating the shipped Rect galaxy at diameter 9 and loading it back from the run record, each
// spread over frames as the game runs it, as ratios (time and frames) against spawning and
// initialising the same 81 nodes directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"

namespace {
constexpr const char* kGalaxy = "main_galaxy_1";
// A square map of 9 by 9, which gives the baseline its 81 nodes.
constexpr int kDiameter = 9;

MainScene* SetUpGalaxyWorld() {
    MainScene* scene = bench::SetUpShippedWorld();
    // Templates are registered before any map is built, since SpawnNodesDirectly asks the factory
    // for "StarNode" by name.
    StarNodeManager::RegisterTemplates();
    platform::PoolManager::Get().RegisterTemplate(std::string("StarNodeIcon"),
                                                  platform::PoolFiller(UIStarNodeIcon::BuildTemplate));
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::IsLoaded = true;
    SaveData::Data->GalaxyID = kGalaxy;
    UserData::Data = std::make_unique<UserDataStruct>();
    // Changes the row held in memory, so it has to happen before the first BuildMap.
    ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem(kGalaxy)->Diameter = MyInt::From(kDiameter);
    return scene;
}

// Frames the star map's step took: generation or loading.
long long BuildMap(bool isCreateNew) {
    auto& map = StarNodeManager::Instance();
    map.ClearStarNodes();
    // The same seed before each build makes every run draw the same random sequence, so runs are
    // comparable.
    platform::Random::InitState(42);
    bool done = false;
    const long long before = platform::Time::frameCount();
    map.InitStarNodes(kGalaxy, isCreateNew, [&] { done = true; });
    // The map is built over several frames, so frames are run until the callback sets `done`, with
    // 100,000 as the limit. The callback holds a reference to this local, so it must not fire
    // after the return.
    platform::Engine::Get().RunUntil([&] { return done; }, 100000);
    return platform::Time::frameCount() - before;
}

// The baseline: as many nodes spawned and initialised at once, then one frame.
long long SpawnNodesDirectly(int count) {
    auto& map = StarNodeManager::Instance();
    map.ClearStarNodes();
    auto look = ConfigManager::Instance().GetConfig<ConfigStarNode>()->GetItem("main_starnode_1");
    // The outer list needs its 9 rows before the loop indexes it. Node 40 goes to row 4, column 4,
    // and a count above 81 would index past the last row.
    map.StarNodes.resize(static_cast<size_t>(kDiameter));
    const long long before = platform::Time::frameCount();
    for (int i = 0; i < count; ++i) {
        platform::Transform* t = Factory::Instance().Create("StarNode", platform::Vector3::zero(),
                                                            platform::Quaternion::identity(), nullptr);
        auto* node = t->gameObject()->GetComponent<StarNode>();
        node->SetCoordinate(i / kDiameter, i % kDiameter);
        node->Init(look, {"main_stage_0"}, EStarNodeStatus::Hidden, "", i, false, false);
        map.StarNodes[static_cast<size_t>(i / kDiameter)].push_back(node);
    }
    // This frame also keeps the returned count from being zero, which Report needs as a divisor.
    platform::Engine::Get().RunFrames(1);
    return platform::Time::frameCount() - before;
}

void Report(benchmark::State& state, long long frames, long long baseFrames, int runs) {
    // The first counter is frames per run, the second a ratio of totals. With 200 frames over 5
    // runs against 5 baseline frames, both come to 40. Zero divisors report 0.
    state.counters["frames"] = runs ? static_cast<double>(frames) / runs : 0;
    state.counters["frames_ratio"] = baseFrames ? static_cast<double>(frames) / static_cast<double>(baseFrames) : 0;
    state.counters["nodes"] = StarNodeManager::Instance().GetNodesCount();
}

// Generation, or loading what a generation wrote, against the baseline.
void MeasureMap(benchmark::State& state, bool isCreateNew) {
    SetUpGalaxyWorld();
    // Generates once before timing: loading needs the record that a generation writes, and the
    // node count can be checked early.
    BuildMap(true);
    if (!bench::RequireWork(state, StarNodeManager::Instance().GetNodesCount(), "the galaxy's node count")) return;
    long long frames = 0, baseFrames = 0;
    int runs = 0;
    bench::RunWithRatio(
        state,
        [&] {
            frames += BuildMap(isCreateNew);
            ++runs;
        },
        [&] { baseFrames += SpawnNodesDirectly(kDiameter * kDiameter); });
    // The timed runs may end with the baseline's nodes in the manager, so the map is built again
    // for Report to count. These frames are not added to the totals.
    BuildMap(isCreateNew);
    Report(state, frames, baseFrames, runs);
    // Reset only after Report, which reads the live node count.
    platform::ResetWorld();
}

void BM_GenerateRectGalaxyOfDiameter9(benchmark::State& state) {
    MeasureMap(state, true);
    bench::Goal(state, 12);
}
BENCHMARK(BM_GenerateRectGalaxyOfDiameter9)->Unit(benchmark::kMillisecond);

void BM_LoadRectGalaxyOfDiameter9(benchmark::State& state) {
    // Passing false times only loading; the record comes from the generation MeasureMap does
    // first.
    MeasureMap(state, false);
    bench::Goal(state, 3);
}
BENCHMARK(BM_LoadRectGalaxyOfDiameter9)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
