// Cost of loading a table of 20,000 rows with 30 typed columns (file read, parse, every cell
// converted into its field), as a ratio against reading and parsing the same file with the JSON
// library alone (nlohmann::json), and against our JSON layer's parse (which keeps members in file
// order, as the loader needs).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/FieldRegistry.h"
#include "data/CellValueTypes.h"
#include "data/ConfigBase.h"
#include "data/ConfigManager.h"
#include "data/ConfigValues.h"
#include "data/WWWManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "support/Ratio.h"

// Generates a JSON table in a temporary folder and loads it through ConfigManager into the row
// type declared here, whose fields cover plain members, pointer-held values and composites.
// BenchFolder owns the files and brings the world back to a state without the table before each
// load; RunLoad times the load next to a baseline and reports the ratio, the row count and the
// file size. The two benchmarks differ only in the parser used as baseline and in the goal. Column
// names in TableText, field names here and the registered class name have to agree, since they are
// matched as text.
class ItemConfigBench : public ItemConfigBase {
public:
    REFLECTED(ItemConfigBench);
    MyIntPtr Cost, Attack, Health, Range, Level, Weight;
    MyFloatPtr Speed, Ratio, Delay, Scale, Chance;
    MyBoolPtr IsUnique, IsHidden, CanStack;
    MyStringPtr Tag, Prefab, Effect, Sound;
    int Order = 0, Tier = 0;
    float Width = 0, Height = 0;
    bool Flag = false;
    std::string Key, Note;
    std::shared_ptr<RandomInt> Damage;
    std::shared_ptr<StringIntPair> Drop;
    std::vector<int> Slots;
    platform::Color Tint;
    platform::Vector3 Offset;
};
// ID, Name and Desc are written as cells but are not fields of this class; the call to Base is
// what brings the base row's fields in. A new column needs the member, its entry in this list and
// a cell in TableText.
void ItemConfigBench::Reflect(ClassBuilder<ItemConfigBench>& r) {
    r.Base<ItemConfigBase>();
    REFLECT_FIELDS(r, Cost, Attack, Health, Range, Level, Weight, Speed, Ratio, Delay, Scale, Chance,
                   IsUnique, IsHidden, CanStack, Tag, Prefab, Effect, Sound, Order, Tier, Width, Height, Flag,
                   Key, Note, Damage, Drop, Slots, Tint, Offset);
}
class ConfigBench : public ConfigBase<ItemConfigBench> {};
// The registered name is the one RunLoad passes to LoadConfig, and also the table's file name and
// its ConfigName.
REGISTER_CONFIG_TABLE(ConfigBench);

namespace {

constexpr int kRows = 20000;

// Adds the surrounding quotes and escapes the inner ones, which composite cells need:
// ["main_item_7",3] becomes "[\"main_item_7\",3]".
std::string Quoted(const std::string& s) {
    return nlohmann::json(s).dump();
}

// Cells as the shipped tables write them: numbers and flags as text, composite cells as JSON text,
// a few constant references.
std::string TableText() {
    // The fixed seed gives the same table on each run of one build, so runs stay comparable.
    // Adding or removing a draw shifts the values of the cells after it.
    std::mt19937 rng(42);  // the benchmark's own data, not game randomness
    // Draws from 0 to hi - 1; hi must be above zero, as it is the divisor.
    auto n = [&](int hi) { return static_cast<int>(rng() % static_cast<unsigned>(hi)); };
    std::string out = R"({"ConfigName": "ConfigBench", "Heads": [], "Comments": {}, "Datas": {)";
    for (int i = 0; i < kRows; ++i) {
        std::string id = fmt::format("bench_row_{}", i);
        // About one Cost and one Chance in 20 and one Range in 10 are references, the rest
        // literals. Fractions are not padded, so a draw of 7 makes Ratio "0.7", not "0.007".
        // Damage draws its first number from 0 to 4 and its second from 5 to 9, so the first is
        // always the smaller. Each Tint part is padded to two hex digits (10 gives "0A"), which
        // keeps the text at eight.
        std::vector<std::pair<const char*, std::string>> cells = {
            {"ID", id},
            {"Name", fmt::format("Bench|Name_{}", i)},
            {"Desc", fmt::format("Bench|Desc_{}", i)},
            {"Cost", n(20) == 0 ? "V|cost|Int" : std::to_string(n(10))},
            {"Attack", std::to_string(n(100))},
            {"Health", std::to_string(n(1000))},
            {"Range", n(10) == 0 ? "V|range|Int|+1" : std::to_string(n(6))},
            {"Level", std::to_string(n(5))},
            {"Weight", std::to_string(n(50))},
            {"Speed", fmt::format("{}.{}", n(10), n(100))},
            {"Ratio", fmt::format("0.{}", n(1000))},
            {"Delay", fmt::format("{}.5", n(3))},
            {"Scale", "1"},
            {"Chance", n(20) == 0 ? "V|chance|Float" : fmt::format("0.{}", n(100))},
            {"IsUnique", n(2) ? "True" : "False"},
            {"IsHidden", "False"},
            {"CanStack", n(2) ? "true" : ""},
            {"Tag", fmt::format("tag_{}", n(30))},
            {"Prefab", fmt::format("Prefabs/Unit_{}", n(200))},
            {"Effect", fmt::format("main_effect_{}", n(500))},
            {"Sound", n(3) ? fmt::format("sfx_{}", n(40)) : ""},
            {"Order", std::to_string(i)},
            {"Tier", std::to_string(n(4))},
            {"Width", fmt::format("{}.25", n(4))},
            {"Height", "1.5"},
            {"Flag", n(2) ? "True" : "False"},
            {"Key", fmt::format("key_{}", i)},
            {"Note", "a note that is kept verbatim"},
            {"Damage", fmt::format("[{},{}]", n(5), 5 + n(5))},
            {"Drop", fmt::format("[\"main_item_{}\",{}]", n(100), n(10))},
            {"Slots", fmt::format("[{},{},{}]", n(3), n(3), n(3))},
            {"Tint", fmt::format("{:02X}{:02X}{:02X}FF", n(256), n(256), n(256))},
            {"Offset", fmt::format("[{},0,{}]", n(3), n(3))},
        };
        // The comma goes before each row but the first, so none trails after the last one. The
        // doubled brace is fmt's escape for a single one.
        out += fmt::format("{}{}: {{", i ? "," : "", Quoted(id));
        for (std::size_t c = 0; c < cells.size(); ++c)
            out += fmt::format("{}\"{}\": {}", c ? ", " : "", cells[c].first, Quoted(cells[c].second));
        out += "}\n";
    }
    // Closes Datas and then the root object; each row has already closed its own brace.
    return out + "}}";
}

// Each constant that TableText refers to (cost, range, chance) needs a row here, with the column
// of the type named in the reference.
const char* kConstants = R"({"ConfigName": "ConfigVal", "Heads": [], "Comments": {}, "Datas": {
    "cost": {"ID": "cost", "Int": "3"}, "range": {"ID": "range", "Int": "2"},
    "chance": {"ID": "chance", "Float": "0.5"}, "default": {"ID": "default"}}})";

// Owns the folder on disk from construction to destruction, so it is passed by reference: a copy's
// destructor would delete the files under the original.
struct BenchFolder {
    std::filesystem::path dir;
    std::string path;
    BenchFolder() {
        platform::ResetWorld();
        platform::Log::SetEcho(false);
        // The process id keeps two runs at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / fmt::format("table_load_bench_{}", ::getpid());
        std::filesystem::create_directories(dir / "Config");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before Fresh reads it.
        std::ofstream(dir / "Config" / "ConfigVal.zqf") << kConstants;
        path = (dir / "Config" / "ConfigBench.zqf").string();
        std::ofstream(path, std::ios::binary) << TableText();
        Fresh();
    }
    // A world that has not read the table yet, as at start-up: the previous load is let go untimed.
    void Fresh() const {
        platform::ResetWorld();
        platform::Log::SetEcho(false);
        platform::Application::SetDataPath(dir.string());
        // Loads the constants in the untimed preparation, so that reading their file is not
        // charged to the table's load.
        ConfigManager::Instance().GetConfig("ConfigVal");
    }
    ~BenchFolder() {
        platform::ResetWorld();
        std::filesystem::remove_all(dir);
    }
};

// The folder must outlive the call: its files are read in each iteration and measured again after
// the loop.
template <class Baseline>
void RunLoad(benchmark::State& state, const BenchFolder& folder, double goal, Baseline&& baseline) {
    std::size_t rows = 0;
    // Fresh is passed as the preparation of the body only; the baseline runs with the table just
    // loaded still in memory.
    bench::RunWithRatio(
        state,
        [&] {
            IConfigBase* table = ConfigManager::Instance().LoadConfig("ConfigBench");
            rows = table->Count();
            benchmark::DoNotOptimize(table);
        },
        baseline, [&] { folder.Fresh(); }, [] {});
    state.counters["rows"] = static_cast<double>(rows);
    // Runs after the loop, where an error still marks the benchmark as failed; a load that gave no
    // rows thus cannot pass as a very fast one.
    bench::RequireWork(state, static_cast<double>(rows), "rows");
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(folder.path)) / 1e6;
    bench::Goal(state, goal);
}

void BM_TableLoadVsJsonLibrary(benchmark::State& state) {
    BenchFolder folder;
    // The goal of 2 lets a load take twice the library's time. The baseline reads the file through
    // the same ReadAllText as the other benchmark, so the two baselines differ in the parser
    // alone.
    RunLoad(state, folder, 2, [&] {
        std::optional<std::string> text = WWWManager::ReadAllText(folder.path);
        auto json = nlohmann::json::parse(*text);
        benchmark::DoNotOptimize(json);
    });
}
// The count is fixed because each iteration also carries an untimed reset and a baseline parse.
// The time shown is the load's alone; the baseline's is in baseline_ns.
BENCHMARK(BM_TableLoadVsJsonLibrary)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TableLoadVsJsonLayer(benchmark::State& state) {
    BenchFolder folder;
    // Our layer reads a table about four times faster than the library, so the cells' conversion
    // is now most of a load: about 3.6x the layer's parse (0.9x the library's).
    RunLoad(state, folder, 5, [&] {
        std::optional<std::string> text = WWWManager::ReadAllText(folder.path);
        auto json = platform::JsonNode::Parse(*text);
        benchmark::DoNotOptimize(json);
    });
}
BENCHMARK(BM_TableLoadVsJsonLayer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
