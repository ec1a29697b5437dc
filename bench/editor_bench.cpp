// The table editor on a generated table of 20,000 rows: opening its tab (the folder tree built and
// the rows in view bound), and reading the 30 lines of a row over 5,000 edit records. Each is a ratio
// against doing the same by hand on the document the editor holds: the keys split and put in plain
// folders with the rows in view written out, or the row's fields read with its edits applied.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>
#include <vector>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/CommonValue.h"
#include "core/FieldMetadata.h"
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
    // These names must match what TableFile writes: it numbers the columns C0 to C25 from
    // kColumns, and the edits in the second benchmark use the same names. Adding a column means
    // changing this list, the Reflect list and kColumns together, and then the expected 30 lines.
    std::string C0, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20, C21,
        C22, C23, C24, C25;
};
void ItemConfigEditorBench::Reflect(ClassBuilder<ItemConfigEditorBench>& r) {
    r.Base<ItemConfigBase>();
    REFLECT_FIELDS(r, C0, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20,
                   C21, C22, C23, C24, C25);
}
// LinesByHand dereferences the row type found for "ConfigEditorBench" without a null check, so it
// depends on this registration.
REGISTER_REFLECTED(ItemConfigEditorBench);

namespace {

constexpr int kRows = 20000;

// The map keeps folder names sorted while the vector keeps rows in document order. Map nodes do
// not move on insertion, so TreeByHand can hold a pointer to a folder while others are added.
struct PlainFolder {
    std::map<std::string, PlainFolder> folders;
    std::vector<std::string> rows;
};

// Folders first, then rows, every folder open, until `inView` names are written.
void WriteInView(const PlainFolder& folder, std::size_t inView, std::vector<std::string>& shown) {
    for (const auto& [name, child] : folder.folders) {
        // The limit is tested before each name, and `shown` is shared by the whole recursion, so a
        // full view unwinds every level without writing more. With inView 3 and folders a, b, c
        // nested in one another, those three names fill it and the rows of c are left out.
        if (shown.size() >= inView) return;
        shown.push_back(name);
        WriteInView(child, inView, shown);
    }
    for (const std::string& row : folder.rows) {
        if (shown.size() >= inView) return;
        shown.push_back(row);
    }
}

std::size_t TreeByHand(const JsonConfigObject& doc, std::size_t inView) {
    PlainFolder root;
    std::size_t rows = 0;
    for (const auto& member : doc.Datas().Members()) {
        std::vector<std::string> parts = InGameEditorObjectTreeView::SplitKey(member.key);
        PlainFolder* folder = &root;
        // Every part but the last is a folder, and operator[] creates it when missing. Writing i +
        // 1 < size() instead of i < size() - 1 avoids unsigned wrap-around for an empty list.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) folder = &folder->folders[parts[i]];
        // The last part names the row, so the key must give at least one part. It is moved out
        // because `parts` is not read again.
        folder->rows.push_back(std::move(parts.back()));
        ++rows;
    }
    std::vector<std::string> shown;
    WriteInView(root, inView, shown);
    benchmark::DoNotOptimize(shown.data());
    return rows;
}

// The row's fields in the editor's order, each with the text of its last applied edit.
std::size_t LinesByHand(const JsonConfigObject& doc, const std::string& table, const std::string& rowKey) {
    const auto& flows = InGameEditorWorkFlowManager::Instance();
    // Holds pointers into the edit records instead of copies, so the records must not change until
    // the lines are written.
    std::unordered_map<std::string, const std::string*> edited;
    // Index is the last applied record and is itself included; records after it are ignored. An
    // Index of -1 reads none, and the size test keeps a larger Index within the list.
    for (int i = 0; i <= flows.Index && i < static_cast<int>(flows.AllWorkFlow.size()); ++i) {
        const WorkFlow& record = flows.AllWorkFlow[static_cast<std::size_t>(i)];
        // Walking oldest to newest and overwriting leaves the latest applied value of each field.
        if (record.IsTab(table) && record.IsObj(rowKey)) edited[record.Key] = &record.NewValue;
    }
    const platform::JsonNode row = doc[rowKey];
    std::vector<std::string> lines;
    for (const MemberDesc* field : field_metadata::FieldsBaseFirst(*field_metadata::RowTypeOfTable(table), true)) {
        auto it = edited.find(field->name);
        lines.push_back(field->name + ": " + (it != edited.end() ? *it->second : row[field->name].AsString()));
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}
constexpr int kRecords = 5000;
constexpr int kColumns = 26;

// Keys as the shipped tables name rows: folders by prefix, numbered rows, a few long tails.
std::string TableFile() {
    static std::string path;
    // Both benchmarks share one file: the first call writes it and later calls return the stored
    // path. The process id in the name keeps simultaneous runs apart.
    if (!path.empty()) return path;
    path = (std::filesystem::temp_directory_path() / fmt::format("editor_bench_{}.zqf", getpid())).string();
    std::ofstream out(path);
    out << R"({"ConfigName": "ConfigEditorBench", "Heads": [], "Comments": {}, "Datas": {)";
    for (int i = 0; i < kRows; ++i) {
        // The row number makes each key unique, i / 500 starts a new group every 500 rows, and
        // every seventh row gets a longer tail. Row 0 becomes main_boss_0_0_2_3 and row 1 becomes
        // main_unit_0_1.
        std::string key = fmt::format("main_{}_{}_{}", i % 40 == 0 ? "boss" : "unit", i / 500, i);
        if (i % 7 == 0) key += "_2_3";
        out << (i ? ",\n" : "") << '"' << key << R"(": {"ID": ")" << key << '"';
        // Values repeat every 97 rows: row 100 holds value_3_3 in C3.
        for (int c = 0; c < kColumns; ++c) out << fmt::format(R"(, "C{}": "value_{}_{}")", c, c, i % 97);
        out << "}";
    }
    out << "}}";
    return path;
}

// Plain pointers to components of the world that Build sets up; nothing here owns them, and the
// next Build resets that world.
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

void BM_EditorOpensATableVsBuildingTheTreeByHand(benchmark::State& state) {
    const std::string file = TableFile();
    Editor e = Build();
    // The editor side sets `bound` and the by-hand side reads it as the number of names to write,
    // so the baseline does its full share only after an editor run.
    size_t rows = 0, bound = 0, plainRows = 0;
    // Constructed outside the timed lambdas and used by both sides.
    auto doc = std::make_shared<JsonConfigObject>(file);
    bench::RunWithRatio(
        state,
        [&] {
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_RefreshTab, e.tab);
            rows = e.tree->FileDataItems.size();
            bound = e.tree->TreeView.Get()->ShownContainers().size();
        },
        [&] { plainRows = TreeByHand(*doc, bound); },
        [&] { ConfigManager::Instance().ConfigJSONDict["ConfigEditorBench"] = doc; }, [] {});
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["bound"] = static_cast<double>(bound);
    bench::Goal(state, 5);
    // The product is zero if either count is, so one check catches both an empty tree and a tree
    // with no row bound.
    if (!bench::RequireWork(state, static_cast<double>(rows * bound), "rows in the tree times bound rows")) return;
    if (rows != plainRows) state.SkipWithError("the tree and the plain folders hold different rows");
}
BENCHMARK(BM_EditorOpensATableVsBuildingTheTreeByHand)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorReadsThirtyLinesOverEditsVsReadingByHand(benchmark::State& state) {
    const std::string file = TableFile();
    Editor e = Build();
    auto doc = std::make_shared<JsonConfigObject>(file);
    ConfigManager::Instance().ConfigJSONDict["ConfigEditorBench"] = doc;
    // This opens the table first, because the code below indexes FileDataItems.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_RefreshTab, e.tab);
    // 5,000 edits spread over other rows, and some of the row read.
    auto& flows = InGameEditorWorkFlowManager::Instance();
    ObjectDataItem* row = e.tree->FileDataItems[kRows / 2];
    for (int i = 0; i < kRecords; ++i) {
        // Every tenth edit goes to the row being read, 500 of the 5,000. The others use items
        // below 5,000, so they never touch item 10,000. Multiples of 10 modulo 26 are all even, so
        // the row has edits in 13 columns, C0 to C24, and the odd ones come from the document. The
        // last edit of C0 is edit_4940.
        const std::string& key = i % 10 == 0 ? row->RowKey : e.tree->FileDataItems[i % kRows]->RowKey;
        flows.AddWorkFlow("ConfigEditorBench", key, fmt::format("C{}", i % kColumns), "", fmt::format("edit_{}", i));
    }
    size_t lines = 0, plainLines = 0;
    bench::RunWithRatio(
        state,
        [&] {
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_ClickObject, row, doc.get());
            lines = e.lines->Lines().size();
        },
        [&] { plainLines = LinesByHand(*doc, "ConfigEditorBench", row->RowKey); });
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["records"] = static_cast<double>(flows.AllWorkFlow.size());
    bench::Goal(state, 60);
    // Any count other than 30 is passed as 0, so a row with 29 lines fails as if no work had been
    // done.
    if (!bench::RequireWork(state, static_cast<double>(lines == 30 ? lines : 0), "lines of the row (30 expected)")) return;
    if (plainLines != lines) state.SkipWithError("the editor and the plain read have different lines");
}
BENCHMARK(BM_EditorReadsThirtyLinesOverEditsVsReadingByHand)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
