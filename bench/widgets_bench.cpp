// Cost of the interface on a tree of 5,000 widgets (10 columns of 50 rows, each row a layout group
// with images, labels and a button): a whole layout rebuild with a pointer ray cast, and whole
// frames with and without text changes, each as a ratio against a plain walk of the same tree.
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

constexpr int kColumns = 10;
constexpr int kRows = 50;  // each row: the row itself and 9 widgets

struct Board {
    RectTransform* root = nullptr;
    std::vector<Label*> firstLabels;  // one per column, changed by the text benchmark
    int objects = 0;
};

Board Build() {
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
        for (int r = 0; r < kRows; ++r) {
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

// The baseline: visit every object of the tree and touch its transform.
float PlainWalk(const Board& b) {
    float sum = 0;
    b.root->transform()->WalkDescendants([&](Transform* t) { sum += t->localPosition().x; }, true, false);
    return sum;
}

void BM_FullLayoutAndRaycast(benchmark::State& state) {
    Board b = Build();
    EventSystem* es = EventSystem::current();
    bench::RunWithRatio(
        state,
        [&] {
            LayoutRebuilder::ForceRebuildLayoutImmediate(b.root);
            benchmark::DoNotOptimize(es->RaycastAll({700, 500}));
        },
        [&] { benchmark::DoNotOptimize(PlainWalk(b)); });
    state.counters["widgets"] = b.objects;
    bench::RequireWork(state, b.objects, "widgets");
    ResetWorld();
}
BENCHMARK(BM_FullLayoutAndRaycast)->Unit(benchmark::kMillisecond);

void BM_FrameSteady(benchmark::State& state) {
    Board b = Build();
    bench::RunWithRatio(
        state, [] { Engine::Get().Step(1.0f / 60); }, [&] { benchmark::DoNotOptimize(PlainWalk(b)); });
    state.counters["widgets"] = b.objects;
    bench::RequireWork(state, b.objects, "widgets");
    ResetWorld();
}
BENCHMARK(BM_FrameSteady)->Unit(benchmark::kMillisecond);

void BM_FrameWithTextChanges(benchmark::State& state) {
    Board b = Build();
    int n = 0;
    bench::RunWithRatio(
        state,
        [&] {
            // One label per column changes: each column's layout is rebuilt in the frame.
            for (Label* l : b.firstLabels) l->SetText("Item " + std::to_string(n++ % 1000));
            Engine::Get().Step(1.0f / 60);
        },
        [&] { benchmark::DoNotOptimize(PlainWalk(b)); });
    state.counters["widgets"] = b.objects;
    bench::RequireWork(state, b.objects, "widgets");
    ResetWorld();
}
BENCHMARK(BM_FrameWithTextChanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
