// Cost of routing 2,000 sound plays over 50 package rows in one frame, most of them refused by the
// per-frame cap, as a ratio against the 2,000 row lookups alone. The router does a few map lookups
// per play on top of the row lookup, so the ratio should stay a small constant factor.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/AudioPath.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "platform/audio/SoundPackage.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "presentation/AudioManager.h"
#include "support/Ratio.h"

namespace {

constexpr int kIds = 50;
constexpr int kPlays = 2000;

std::vector<std::string> MakeRows() {
    auto* table = ConfigManager::Instance().GetConfig<ConfigSFX>();
    std::vector<std::string> ids;
    for (int i = 0; i < kIds; ++i) {
        auto row = std::make_shared<ItemConfigSFX>();
        row->ID = "bench_sfx_" + std::to_string(i);
        row->Audio = AudioPath::__Create(JsonStruct::Parse("\"ui_button_click\""), row->ID);
        row->Bus = MyString::From("Bench");
        row->SpatialBlend = MyString::From("2D");
        row->Probability = std::make_shared<MyInt>(100);
        row->Weight = std::make_shared<MyInt>(1);
        row->Volume = std::make_shared<MyFloat>(1.0f);
        row->Pitch = std::make_shared<MyFloat>(1.0f);
        row->GroupVolume = std::make_shared<MyFloat>(1.0f);
        table->AddItemConfig(row->ID, row);
        ids.push_back(row->ID);
    }
    return ids;
}

void BM_RoutePlaysVsRowLookups(benchmark::State& state) {
    platform::ResetWorld();
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    const std::vector<std::string> ids = MakeRows();
    ConfigGlobalSetting::GetConfig()->MaxCountOfPlayingTheSameSFXAtOneFrame = std::make_shared<MyInt>(3);
    auto& router = AudioManager::Instance();
    auto& package = platform::audio::SoundPackage::Get();
    auto* table = ConfigManager::Instance().GetConfig<ConfigSFX>();
    for (const auto& id : ids) router.CheckAndAddSoundGroup(id);  // groups are built once, on first play
    long long started = 0, found = 0;
    bench::RunWithRatio(
        state,
        [&] {
            for (int i = 0; i < kPlays; ++i) router.PlaySound2D(ids[i % kIds]);
            router.LateUpdate();
        },
        [&] {
            for (int i = 0; i < kPlays; ++i) found += table->GetItem(ids[i % kIds]) != nullptr;
        },
        [&] {
            started += static_cast<long long>(package.Playing().size());
            for (const auto& id : ids) package.StopAllOfSound(id);
            package.ClearCalls();
        },
        [] {});
    started += static_cast<long long>(package.Playing().size());
    benchmark::DoNotOptimize(found);
    bench::RequireWork(state, static_cast<double>(started), "sounds started");
    state.counters["started_per_frame"] =
        benchmark::Counter(static_cast<double>(started), benchmark::Counter::kAvgIterations);
    platform::ResetWorld();
    bench::Goal(state, 15);
}
BENCHMARK(BM_RoutePlaysVsRowLookups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
