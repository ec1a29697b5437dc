// Cost of the interface on trees of 2,500, 5,000 and 10,000 widgets (10 columns of 25, 50 or 100
// rows, each row a layout group with images, labels and a button): a whole layout rebuild with a
// pointer ray cast, and whole frames with and without text changes, each as a ratio against a plain
// walk of the same tree. Each reports its time per widget and fits its growth over the three sizes
// (the Big-O line): a cost that stays linear keeps the time per widget flat.
// The work itself is linear: a whole layout runs about 10,300 instructions per widget at every size
// and a frame with text changes about 11,300 (counted under a simulator). The time per widget still
// rises from 5,000 widgets on, the plain walk as much as the layout, because the tree's objects
// (some 70 cache lines a widget per pass) no longer fit the last-level cache: at 2,500 widgets a
// pass misses it a few dozen times, at 10,000 over a million times. The demo battle draws about 150
// widgets, far inside the linear range; only a screen of many thousands would pay for it.
// A rectangle tells that its object's components and children are unchanged by their lists' change
// counters instead of comparing copies of the lists: the layout passes (ForceRebuildLayoutImmediate
// under callgrind's cache simulator) went from 52.2 / 104.6 / 209.6 M instructions and 0.40 / 0.81 /
// 1.62 M first-level data misses at the three sizes to 49.4 / 99.1 / 198.4 M and 0.37 / 0.73 /
// 1.47 M: still exactly linear, 5% fewer instructions and 9% fewer misses.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "support/Ratio.h"

using namespace platform;

namespace {

constexpr int kColumns = 10;  // each row: the row itself and 9 widgets

struct Board {
    RectTransform* root = nullptr;
    std::vector<Label*> firstLabels;  // one per column, changed by the text benchmark
    int objects = 0;
};

Board Build(int rows) {
    ResetWorld();
    Log::SetEcho(false);
    Board b;
    Canvas* canvas = UIFactory::CreateCanvas("Root");
    UIFactory::EnsureEventSystem();
    b.root = UIFactory::CreateObject("Board", canvas->transform());
    b.root->StretchToParent();
    b.root->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
    for (int c = 0; c < kColumns; ++c) {
        RectTransform* col = UIFactory::CreateObject("Column" + std::to_string(c), b.root->transform());
        auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->SetChildForceExpandHeight(false);
        v->SetSpacing(1);
        for (int r = 0; r < rows; ++r) {
            Image* row = UIFactory::CreateImage("Row" + std::to_string(r), col->transform(), {180, 20});
            auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->SetChildForceExpandWidth(false);
            for (int i = 0; i < 3; ++i) {
                UIFactory::CreateImage("Icon" + std::to_string(i), row->transform(), {16, 16});
                Label* l = UIFactory::CreateLabel("Text" + std::to_string(i), row->transform(),
                                                  "Item " + std::to_string(r), 12);
                if (r == 0 && i == 0) b.firstLabels.push_back(l);
            }
            // A button counts as two widgets: its image and its label.
            UIFactory::CreateButton("Btn", row->transform(), "Go", {40, 16});
            UIFactory::CreateImage("Tail", row->transform(), {8, 8});
        }
    }
    b.root->transform()->WalkDescendants([&](Transform*) { ++b.objects; }, true, false);
    Input::SetMousePosition({700, 500});
    Engine::Get().Step(1.0f / 60);
    return b;
}

// `goal`: the ratio against the plain walk not to pass at any of the three sizes (measured on an
// idle machine: layout 37-44x, steady frame 0.9-1.2x, frame with text changes 46-48x).
void Report(benchmark::State& state, const Board& b, double goal) {
    state.counters["widgets"] = b.objects;
    // Seconds of the measured body per widget.
    state.counters["per_widget"] = benchmark::Counter(
        b.objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(b.objects);
    bench::RequireWork(state, b.objects, "widgets");
    bench::Goal(state, goal);
}

// The baseline: visit every object of the tree and touch its transform.
float PlainWalk(const Board& b) {
    float sum = 0;
    b.root->transform()->WalkDescendants([&](Transform* t) { sum += t->localPosition().x; }, true, false);
    return sum;
}

void BM_FullLayoutAndRaycast(benchmark::State& state) {
    Board b = Build(static_cast<int>(state.range(0)));
    EventSystem* es = EventSystem::current();
    bench::RunWithRatio(
        state,
        [&] {
            LayoutRebuilder::ForceRebuildLayoutImmediate(b.root);
            benchmark::DoNotOptimize(es->RaycastAll({700, 500}));
        },
        [&] { benchmark::DoNotOptimize(PlainWalk(b)); });
    Report(state, b, 70);
    ResetWorld();
}
BENCHMARK(BM_FullLayoutAndRaycast)->Unit(benchmark::kMillisecond)->Arg(25)->Arg(50)->Arg(100)->Complexity(benchmark::oN);

void BM_FrameSteady(benchmark::State& state) {
    Board b = Build(static_cast<int>(state.range(0)));
    bench::RunWithRatio(
        state, [] { Engine::Get().Step(1.0f / 60); }, [&] { benchmark::DoNotOptimize(PlainWalk(b)); });
    Report(state, b, 2);
    ResetWorld();
}
BENCHMARK(BM_FrameSteady)->Unit(benchmark::kMillisecond)->Arg(25)->Arg(50)->Arg(100)->Complexity(benchmark::oN);

void BM_FrameWithTextChanges(benchmark::State& state) {
    Board b = Build(static_cast<int>(state.range(0)));
    int n = 0;
    bench::RunWithRatio(
        state,
        [&] {
            // One label per column changes: each column's layout is rebuilt in the frame.
            for (Label* l : b.firstLabels) l->SetText("Item " + std::to_string(n++ % 1000));
            Engine::Get().Step(1.0f / 60);
        },
        [&] { benchmark::DoNotOptimize(PlainWalk(b)); });
    Report(state, b, 75);
    ResetWorld();
}
BENCHMARK(BM_FrameWithTextChanges)->Unit(benchmark::kMillisecond)->Arg(25)->Arg(50)->Arg(100)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
