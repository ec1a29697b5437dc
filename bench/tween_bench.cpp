// Per-frame cost of 1,000 running tweens, as a ratio against a plain loop moving the same 1,000
// objects to the same eased back-and-forth positions, both measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "support/Ratio.h"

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

// What each tween does, written out: the time within its back-and-forth, eased in and out by a sine.
void MoveByHand(const std::vector<Transform*>& transforms, double elapsed) {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const double duration = 1.0 + 0.001 * static_cast<double>(i);
        const double phase = std::fmod(elapsed, 2 * duration) / duration;
        const double f = phase < 1 ? phase : 2 - phase;
        const double eased = -(std::cos(std::numbers::pi * f) - 1) / 2;
        transforms[i]->SetPosition({static_cast<float>(i), static_cast<float>(5 * eased), 0});
    }
    benchmark::ClobberMemory();
}

void BM_TweenFrameVersusMovingByHand(benchmark::State& state) {
    auto transforms = MakeWorld(true);
    using Clock = std::chrono::steady_clock;
    double tweenNs = 0, loopNs = 0, elapsed = 0;
    for (auto _ : state) {
        auto a = Clock::now();
        Engine::Get().Step(1.0f / 60);
        auto b = Clock::now();
        elapsed += 1.0 / 60;
        MoveByHand(transforms, elapsed);
        auto c = Clock::now();
        tweenNs += std::chrono::duration<double, std::nano>(b - a).count();
        loopNs += std::chrono::duration<double, std::nano>(c - b).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["tween_frame_ns"] = tweenNs / n;
    state.counters["by_hand_ns"] = loopNs / n;
    state.counters["ratio"] = loopNs > 0 ? tweenNs / loopNs : 0;
    state.counters["tweens"] = Tween::ActiveCount();
    bench::Goal(state, 3);
    // The tweens move the objects: a frame without a live tween measures nothing.
    transforms.back()->SetPosition({0, -1, 0});
    Engine::Get().Step(1.0f / 60);
    const bool moved = transforms.back()->position().y >= 0;
    if (bench::RequireWork(state, Tween::ActiveCount(), "running tweens"))
        bench::RequireWork(state, moved ? 1 : 0, "objects moved by the tweens");
    ResetWorld();
}
BENCHMARK(BM_TweenFrameVersusMovingByHand);

// A frame with and without the tweens, and the bare loop over the objects, for the usual
// per-iteration times.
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
