#pragma once
// Runs a measured body and its baseline in the same benchmark and reports their time ratio, so the
// figure does not depend on how fast the machine is.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

template <class Body, class Baseline>
void RunWithRatio(benchmark::State& state, Body&& body, Baseline&& baseline) {
    using Clock = std::chrono::steady_clock;
    double bodyNs = 0, baseNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        body();
        auto t1 = Clock::now();
        state.PauseTiming();
        auto t2 = Clock::now();
        baseline();
        auto t3 = Clock::now();
        state.ResumeTiming();
        bodyNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        baseNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    state.counters["ratio"] = baseNs > 0 ? bodyNs / baseNs : 0;
    state.counters["baseline_ns"] = benchmark::Counter(baseNs, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
