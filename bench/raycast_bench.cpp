// Cost of 10,000 ray casts against 400 hexagonal prism colliders laid out as a hex map, as a ratio
// against casting each ray at every collider in turn, without the tree or the cached shapes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HexPrismCollider.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "support/Ratio.h"

using namespace platform;

namespace {
constexpr int kSide = 20;  // 20 x 20 cells
constexpr int kRays = 10000;
constexpr float kRadius = 1;

// Pointy-top cells in offset rows under one map object, as a battlefield builds them.
std::vector<Collider*> BuildMap() {
    auto* map = GameObject::Create("map")->transform();
    std::vector<Collider*> cells;
    float w = std::sqrt(3.0f) * kRadius;
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            auto* go = GameObject::Create("cell", map);
            go->transform()->SetLocalPosition({w * (col + 0.5f * (row & 1)), 0, 1.5f * kRadius * row});
            auto* hex = go->AddComponent<HexPrismCollider>();
            hex->SetCircumradius(kRadius);
            hex->SetHeight(0.4f);
            cells.push_back(hex);
        }
    return cells;
}

// From a camera-like height towards points over the map and a margin around it, so some miss.
std::vector<Ray> MakeRays() {
    Random::InitState(42);
    float extentX = std::sqrt(3.0f) * kRadius * kSide, extentZ = 1.5f * kRadius * kSide;
    std::vector<Ray> rays;
    rays.reserve(kRays);
    for (int i = 0; i < kRays; ++i) {
        Vector3 target{Random::Range(-0.1f, 1.1f) * extentX, 0, Random::Range(-0.1f, 1.1f) * extentZ};
        Vector3 eye{extentX * 0.5f + Random::Range(-5.0f, 5.0f), 18, -8 + Random::Range(-2.0f, 2.0f)};
        rays.emplace_back(eye, target - eye);
    }
    return rays;
}

// The plainest sound way: every collider tested in turn, the nearest hit kept.
int CastAgainstEach(const std::vector<Collider*>& cells, const std::vector<Ray>& rays) {
    int hits = 0;
    for (const Ray& r : rays) {
        float best = Physics::Infinity;
        for (Collider* c : cells)
            if (auto h = c->Raycast(r, best)) best = h->distance;
        hits += best < Physics::Infinity;
    }
    return hits;
}

void BM_Raycast10kVsEveryColliderInTurn(benchmark::State& state) {
    ResetWorld();
    Log::SetEcho(false);
    auto cells = BuildMap();
    auto rays = MakeRays();
    int hits = 0, plainHits = 0;
    bench::RunWithRatio(
        state,
        [&] {
            hits = 0;
            for (const Ray& r : rays) hits += Physics::Raycast(r).has_value();
            benchmark::DoNotOptimize(hits);
        },
        [&] {
            plainHits = CastAgainstEach(cells, rays);
            benchmark::DoNotOptimize(plainHits);
        });
    state.counters["hits"] = hits;
    bench::Goal(state, 0.05);
    if (!bench::RequireWork(state, hits, "hits")) return;
    if (hits != plainHits) state.SkipWithError("the ray casts and the plain casts hit different counts");
    ResetWorld();
}
BENCHMARK(BM_Raycast10kVsEveryColliderInTurn)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
