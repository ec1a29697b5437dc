// Cost of dispatching a named event with two arguments to eight listeners, as a ratio against
// calling the same eight callables from a plain vector. The bus's cached listener list should keep
// this a small constant factor (one hash lookup and a form check per dispatch).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/Engine.h"
#include "support/Ratio.h"

namespace {

struct Sink {
    long long sum = 0;
    void OnMoney(const std::string& id, int count) { sum += count + static_cast<long long>(id.size()); }
};

constexpr int kListeners = 8;
constexpr int kDispatches = 1000;

void BM_DispatchVsDirectCalls(benchmark::State& state) {
    platform::ResetWorld();
    auto& bus = GameEventDispatcher::Instance();
    std::vector<Sink> sinks(kListeners);
    std::vector<std::function<void(const std::string&, int)>> direct;
    for (auto& s : sinks) {
        bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, &s, &Sink::OnMoney);
        direct.emplace_back([&s](const std::string& id, int count) { s.OnMoney(id, count); });
    }
    const std::string id = "main_money_1";
    // One untimed dispatch that every listener must hear.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_MoneyUpdate, id, 1);
    int heard = 0;
    for (const Sink& s : sinks) heard += s.sum > 0;
    bench::RunWithRatio(
        state,
        [&] {
            for (int i = 0; i < kDispatches; ++i)
                bus.Dispatch(CommonValue::GameEvent_GamePlay_MoneyUpdate, id, i);
        },
        [&] {
            for (int i = 0; i < kDispatches; ++i)
                for (auto& f : direct) f(id, i);
        });
    benchmark::DoNotOptimize(sinks.front().sum);
    platform::ResetWorld();
    bench::Goal(state, 4);
    if (heard != kListeners) state.SkipWithError("no work measured: a listener did not hear the dispatch");
}
BENCHMARK(BM_DispatchVsDirectCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
