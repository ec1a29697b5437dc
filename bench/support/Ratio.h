#pragma once
// Runs a measured body and its baseline in the same benchmark and reports their time ratio, so the
// figure does not depend on how fast the machine is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

// The preparations run untimed, before the body and before the baseline of each iteration.
template <class Body, class Baseline, class PrepareBody, class PrepareBaseline>
void RunWithRatio(benchmark::State& state, Body&& body, Baseline&& baseline, PrepareBody&& prepareBody,
                  PrepareBaseline&& prepareBaseline) {
    using Clock = std::chrono::steady_clock;
    double bodyNs = 0, baseNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepareBody();
        state.ResumeTiming();
        auto t0 = Clock::now();
        body();
        auto t1 = Clock::now();
        state.PauseTiming();
        prepareBaseline();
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

template <class Body, class Baseline>
void RunWithRatio(benchmark::State& state, Body&& body, Baseline&& baseline) {
    RunWithRatio(state, body, baseline, [] {}, [] {});
}

// A benchmark whose measured work came out empty measures nothing: it fails instead of reporting a
// ratio. Returns whether the work was there.
inline bool RequireWork(benchmark::State& state, double amount, const char* what) {
    if (amount > 0) return true;
    state.SkipWithError((std::string("no work measured: ") + what + " is 0").c_str());
    return false;
}

// The ratio the benchmark must stay at or under, reported beside it so a run shows whether it holds;
// bench/run-benchmarks checks it on the median of the repetitions.
inline void Goal(benchmark::State& state, double maxRatio) {
    state.counters["goal"] = maxRatio;
}

}  // namespace bench
