// 1,000 one-shot effect rows (the shipped laser hit given scale, offset, density, colour and sorting
// order on top of its sub-effect) played until every effect is back in its pool, as a ratio against
// bare pool spawns and returns of the same two templates per row.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/cells/RandomColor.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/pool/PoolManager.h"
#include "presentation/VFXManager.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"

namespace {
constexpr int kRows = 1000;
// The shipped laser hit, with its sparks as its sub-effect.
constexpr const char* kRow = "main_vfx_laser_hit";

// The row gets every cheap option on top of its own; returns its template and its sub-effect's.
std::pair<std::string, std::string> AddOptions() {
    auto* table = ConfigManager::Instance().GetConfig<ConfigVFX>();
    auto row = table->GetItem(kRow);
    row->Scale = {1.5f, 1.5f, 1.5f};
    row->Offset = {0, 0.2f, 0};
    row->DensityMultiplier = std::make_shared<MyFloat>(0.5f);
    row->MainColor = RandomColor::Get(platform::Color{1, 0.5f, 0, 1}, platform::Color{1, 1, 0, 1});
    row->SortingOrder = std::make_shared<MyInt>(3);
    auto sub = table->GetItem(MyString::ToText(row->SubVFX.at(0)));
    return {MyString::ToText(row->PrefabName), MyString::ToText(sub->PrefabName)};
}

// Frames until the pools have every effect back.
void DrainPools() {
    auto& engine = platform::Engine::Get();
    for (int i = 0; i < 600 && platform::PoolManager::Get().GetPool(Factory::ParticlePool).SpawnedCount() > 0; ++i)
        engine.Step(1.0f / 30);
}

void BM_OneShotRowsVersusBarePoolSpawns(benchmark::State& state) {
    bench::SetUpShippedWorld();
    const auto [prefab, subPrefab] = AddOptions();
    auto& vfx = VFXManager::Instance();
    double played = 0;
    bench::RunWithRatio(
        state,
        [&] {
            for (int i = 0; i < kRows; ++i) vfx.PlayVFXAtPosOneShot(kRow, {static_cast<float>(i % 40), 0, 0});
            played += static_cast<double>(platform::PoolManager::Get().GetPool(Factory::ParticlePool).SpawnedCount());
            DrainPools();
        },
        [&] {
            for (int i = 0; i < kRows; ++i)
                for (const std::string& name : {prefab, subPrefab})
                    Factory::Instance().ShowParticleOneShot(name, {static_cast<float>(i % 40), 0, 0},
                                                            platform::Quaternion::identity(), nullptr);
            DrainPools();
        },
        [&] { vfx.PlayedOneShotVFXs.clear(); }, [] {});
    if (!bench::RequireWork(state, played, "effects spawned by the rows")) return;
    state.counters["effects_per_pass"] = played / static_cast<double>(state.iterations());
    platform::ResetWorld();
    bench::Goal(state, 2);
}
BENCHMARK(BM_OneShotRowsVersusBarePoolSpawns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
