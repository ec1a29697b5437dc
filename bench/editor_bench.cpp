// The table editor on a generated table of 20,000 rows: opening its tab (the folder tree built and
// the rows in view bound), and reading the 30 lines of a row over 5,000 edit records. Each is a ratio
// against parsing the same file alone, which the editor's document already is.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/CommonValue.h"
#include "core/FieldRegistry.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ItemConfigBase.h"
#include "data/JsonConfigObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "platform/treeview/TreeView.h"
#include "platform/widgets/Canvas.h"
#include "support/Ratio.h"
#include "tools/InGameEditorItemEditorConfigTab.h"
#include "tools/InGameEditorKeyValueContent.h"
#include "tools/InGameEditorObjectTreeView.h"
#include "tools/InGameEditorScene.h"
#include "tools/InGameEditorWorkFlowManager.h"
#include "tools/ObjectDataItem.h"

// A row of 26 text columns besides the four every row has: 30 lines.
class ItemConfigEditorBench : public ItemConfigBase {
public:
    REFLECTED(ItemConfigEditorBench);
    std::string C0, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20, C21,
        C22, C23, C24, C25;
};
void ItemConfigEditorBench::Reflect(ClassBuilder<ItemConfigEditorBench>& r) {
    r.Base<ItemConfigBase>();
    REFLECT_FIELDS(r, C0, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20,
                   C21, C22, C23, C24, C25);
}
REGISTER_REFLECTED(ItemConfigEditorBench);

namespace {

constexpr int kRows = 20000;
constexpr int kRecords = 5000;
constexpr int kColumns = 26;

// Keys as the shipped tables name rows: folders by prefix, numbered rows, a few long tails.
std::string TableFile() {
    static std::string path;
    if (!path.empty()) return path;
    path = (std::filesystem::temp_directory_path() / fmt::format("editor_bench_{}.zqf", getpid())).string();
    std::ofstream out(path);
    out << R"({"ConfigName": "ConfigEditorBench", "Heads": [], "Comments": {}, "Datas": {)";
    for (int i = 0; i < kRows; ++i) {
        std::string key = fmt::format("main_{}_{}_{}", i % 40 == 0 ? "boss" : "unit", i / 500, i);
        if (i % 7 == 0) key += "_2_3";
        out << (i ? ",\n" : "") << '"' << key << R"(": {"ID": ")" << key << '"';
        for (int c = 0; c < kColumns; ++c) out << fmt::format(R"(, "C{}": "value_{}_{}")", c, c, i % 97);
        out << "}";
    }
    out << "}}";
    return path;
}

struct Editor {
    InGameEditorObjectTreeView* tree = nullptr;
    InGameEditorKeyValueContent* lines = nullptr;
    InGameEditorItemEditorConfigTab* tab = nullptr;
};

Editor Build() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Canvas* canvas = InGameEditorScene::Build();
    platform::Engine::Get().Step(1.0f / 60);
    Editor e;
    e.tree = canvas->gameObject()->GetComponentInChildren<InGameEditorObjectTreeView>(true);
    e.lines = canvas->gameObject()->GetComponentInChildren<InGameEditorKeyValueContent>(true);
    e.tab = platform::GameObject::Create("Tab")->AddComponent<InGameEditorItemEditorConfigTab>();
    e.tab->ConfigName = "ConfigEditorBench";
    return e;
}

void BM_EditorOpensATableVsParsingIt(benchmark::State& state) {
    const std::string file = TableFile();
    Editor e = Build();
    size_t rows = 0, bound = 0;
    bench::RunWithRatio(
        state,
        [&] {
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_RefreshTab, e.tab);
            rows = e.tree->FileDataItems.size();
            bound = e.tree->TreeView.Get()->ShownContainers().size();
        },
        [&] { benchmark::DoNotOptimize(JsonConfigObject(file).HeadCount()); },
        [&] {
            ConfigManager::Instance().ConfigJSONDict["ConfigEditorBench"] = std::make_shared<JsonConfigObject>(file);
        },
        [] {});
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["bound"] = static_cast<double>(bound);
    bench::RequireWork(state, static_cast<double>(rows * bound), "rows in the tree times bound rows");
}
BENCHMARK(BM_EditorOpensATableVsParsingIt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorReadsThirtyLinesOverEditsVsParsing(benchmark::State& state) {
    const std::string file = TableFile();
    Editor e = Build();
    auto doc = std::make_shared<JsonConfigObject>(file);
    ConfigManager::Instance().ConfigJSONDict["ConfigEditorBench"] = doc;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_RefreshTab, e.tab);
    // 5,000 edits spread over other rows, and some of the row read.
    auto& flows = InGameEditorWorkFlowManager::Instance();
    ObjectDataItem* row = e.tree->FileDataItems[kRows / 2];
    for (int i = 0; i < kRecords; ++i) {
        const std::string& key = i % 10 == 0 ? row->RowKey : e.tree->FileDataItems[i % kRows]->RowKey;
        flows.AddWorkFlow("ConfigEditorBench", key, fmt::format("C{}", i % kColumns), "", fmt::format("edit_{}", i));
    }
    size_t lines = 0;
    bench::RunWithRatio(
        state,
        [&] {
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_ClickObject, row, doc.get());
            lines = e.lines->Lines().size();
        },
        [&] { benchmark::DoNotOptimize(JsonConfigObject(file).HeadCount()); });
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["records"] = static_cast<double>(flows.AllWorkFlow.size());
    bench::RequireWork(state, static_cast<double>(lines == 30 ? lines : 0), "lines of the row (30 expected)");
}
BENCHMARK(BM_EditorReadsThirtyLinesOverEditsVsParsing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
