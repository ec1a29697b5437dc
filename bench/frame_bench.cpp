// Cost of an engine frame with 10,000 active components and 1,000 waiting routines, as a ratio
// against an empty loop calling the same update on the same objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/Ratio.h"

using namespace platform;

namespace {
class Spinner : public Component {
public:
    int ticks = 0;
    void Tick() { Update(); }

protected:
    void Update() override { ++ticks; }
};

Routine Waiter() {
    for (;;) co_await WaitForSeconds{1000.0f};
}

constexpr int kComponents = 10000;
constexpr int kRoutines = 1000;

void BM_FrameVsEmptyLoop(benchmark::State& state) {
    ResetWorld();
    Log::SetEcho(false);
    std::vector<Spinner*> spinners;
    for (int i = 0; i < kComponents; ++i) spinners.push_back(GameObject::Create("s")->AddComponent<Spinner>());
    for (int i = 0; i < kRoutines; ++i) spinners[i]->StartCoroutine(Waiter());
    Engine::Get().Step(1.0f / 60);
    bench::RunWithRatio(
        state, [] { Engine::Get().Step(1.0f / 60); },
        [&] {
            for (Spinner* s : spinners) s->Tick();
            benchmark::ClobberMemory();
        });
    // About 14x on an idle machine: the frame also walks the waiting routines and each component's
    // state flags.
    bench::Goal(state, 25);
    ResetWorld();
}
BENCHMARK(BM_FrameVsEmptyLoop)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
