// Per-frame cost of 1,000 running tweens against an empty loop over the same 1,000 objects, both
// measured in the same run; the "ratio" counter is tween frame time / empty loop time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {
constexpr int kObjects = 1000;

// A fresh world with the objects, each moving back and forth forever.
std::vector<Transform*> MakeWorld(bool withTweens) {
    ResetWorld();
    Log::SetEcho(false);
    std::vector<Transform*> transforms;
    transforms.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        Transform* t = GameObject::Create("Mover")->transform();
        t->SetPosition({static_cast<float>(i), 0, 0});
        transforms.push_back(t);
        if (withTweens)
            Tween::Move(t, {static_cast<float>(i), 5, 0}, 1.0f + 0.001f * static_cast<float>(i))
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
    }
    return transforms;
}

void EmptyLoop(const std::vector<Transform*>& transforms) {
    for (Transform* t : transforms) benchmark::DoNotOptimize(t->localPosition());
    benchmark::ClobberMemory();
}

void BM_TweenFrameVersusEmptyLoop(benchmark::State& state) {
    auto transforms = MakeWorld(true);
    using Clock = std::chrono::steady_clock;
    double tweenNs = 0, loopNs = 0;
    for (auto _ : state) {
        auto a = Clock::now();
        Engine::Get().Step(1.0f / 60);
        auto b = Clock::now();
        EmptyLoop(transforms);
        auto c = Clock::now();
        tweenNs += std::chrono::duration<double, std::nano>(b - a).count();
        loopNs += std::chrono::duration<double, std::nano>(c - b).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["tween_frame_ns"] = tweenNs / n;
    state.counters["empty_loop_ns"] = loopNs / n;
    state.counters["ratio"] = loopNs > 0 ? tweenNs / loopNs : 0;
    state.counters["tweens"] = Tween::ActiveCount();
    ResetWorld();
}
BENCHMARK(BM_TweenFrameVersusEmptyLoop);

// The same two halves on their own, for the usual per-iteration times.
void BM_FrameWith1000Tweens(benchmark::State& state) {
    MakeWorld(true);
    for (auto _ : state) Engine::Get().Step(1.0f / 60);
    ResetWorld();
}
BENCHMARK(BM_FrameWith1000Tweens);

void BM_FrameWithoutTweens(benchmark::State& state) {
    MakeWorld(false);
    for (auto _ : state) Engine::Get().Step(1.0f / 60);
    ResetWorld();
}
BENCHMARK(BM_FrameWithoutTweens);

void BM_EmptyLoopOver1000Objects(benchmark::State& state) {
    auto transforms = MakeWorld(false);
    for (auto _ : state) EmptyLoop(transforms);
    ResetWorld();
}
BENCHMARK(BM_EmptyLoopOver1000Objects);
}  // namespace

BENCHMARK_MAIN();
