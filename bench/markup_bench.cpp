// Cost of turning 10,000 translated strings into text (store lookup and every markup step:
// constants, nested texts, table fields, keywords, damage, line breaks, calculations), as a ratio
// against copying the same source strings. A quarter of the texts carry no markup at all, as
// interface labels mostly do.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/TranslatedString.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "support/Ratio.h"

namespace {

constexpr int kTexts = 10000;

const char* kConstants = R"({"ConfigName": "ConfigVal", "Heads": [], "Comments": {}, "Datas": {
    "dmg": {"ID": "dmg", "Int": "6"}, "rate": {"ID": "rate", "Float": "0.25"},
    "default": {"ID": "default", "Int": "0"}}})";
// The names are themselves text keys, Bench|KwBurn and Bench|KwShield, which BenchTexts must put
// in the store.
const char* kKeywords = R"({"ConfigName": "ConfigKeyword", "Heads": [], "Comments": {}, "Datas": {
    "burn": {"ID": "burn", "Color": "#FF6600", "IsBold": "True", "Name": "Bench|KwBurn"},
    "shield": {"ID": "shield", "Name": "Bench|KwShield"}}})";

std::string SourceText(int i) {
    // The four kinds take turns, 2,500 texts each. In the second kind i % 50 gives the 25 odd
    // numbers from 1 to 49, so damage values vary while the rest of the sentence stays the same.
    switch (i % 4) {
        case 0:
            return fmt::format("Plain interface label number {}", i);
        case 1:
            return fmt::format("Deal [D:{}] damage and apply [KW:burn] for [V:dmg|Int] rounds.", i % 50);
        case 2:
            // Tags nest here: the multiplication takes its first operand from the dmg constant, 6
            // in kConstants, and the addition takes its second from a division.
            return "[L:Bench|Shared][n]Gain [*:[V:dmg|Int]|2] [KW:shield], then [+:1|[/:9|3]] more.";
        default:
            return "Costs [ConfigKeyword:burn|Color] energy: [-:10|[V:dmg|Int]] left.";
    }
}

struct BenchTexts {
    std::filesystem::path dir;
    std::vector<TranslatedStringPtr> texts;
    std::vector<std::string> sources;

    BenchTexts() {
        platform::ResetWorld();
        platform::Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / fmt::format("markup_bench_{}", ::getpid());
        std::filesystem::create_directories(dir / "Config");
        // The unnamed stream closes at the end of the statement, so each table is complete on disk
        // before the data path is set and ConfigVal is requested.
        std::ofstream(dir / "Config" / "ConfigVal.zqf") << kConstants;
        std::ofstream(dir / "Config" / "ConfigKeyword.zqf") << kKeywords;
        platform::Application::SetDataPath(dir.string());
        ConfigManager::Instance().GetConfig("ConfigVal");

        LocalizationManager::CategoryEntry bench{"Bench", {}};
        bench.texts.Set("KwBurn", "Burn");
        bench.texts.Set("KwShield", "Shield");
        bench.texts.Set("Shared", "Overcharge");
        for (int i = 0; i < kTexts; ++i) {
            std::string key = fmt::format("Text_{}", i);
            sources.push_back(SourceText(i));
            // The store and `sources` receive the same string, so the baseline copies exactly what
            // the other side expands.
            bench.texts.Set(key, sources.back());
            texts.push_back(TranslatedString::Get("Bench|" + key));
        }
        // The texts made above refer to keys that enter the store only here, so none may be
        // expanded earlier. The entry is moved from and must not be used afterwards.
        LocalizationManager::Instance().TextDict.push_back(std::move(bench));
    }
    ~BenchTexts() {
        // The world is reset while the folder still exists, and only then is the folder deleted
        // with its tables. Being a destructor, this also covers the benchmark's early return.
        platform::ResetWorld();
        std::filesystem::remove_all(dir);
    }
};

void BM_MarkupExpandVsCopy(benchmark::State& state) {
    // The variable does not hide the namespace in bench::RunWithRatio, because lookup of a name
    // before :: ignores variables.
    BenchTexts bench;
    std::size_t bytes = 0;
    // The first expansion of each text fills the store's caches; that is start-up, not a frame's work.
    for (const auto& text : bench.texts) bytes += text->ToString().size();
    if (!bench::RequireWork(state, static_cast<double>(bytes), "expanded text")) return;
    bench::RunWithRatio(
        state,
        [&] {
            for (const auto& text : bench.texts) {
                std::string out = text->ToString();
                bytes += out.size();
                benchmark::DoNotOptimize(out);
            }
        },
        [&] {
            for (const auto& source : bench.sources) {
                std::string copy = source;
                benchmark::DoNotOptimize(copy);
            }
        });
    state.counters["texts"] = kTexts;
    // The rate multiplies 10,000 texts by the iterations and divides by the time; inverting it
    // gives seconds per text. An iteration of 20 ms reports 2 microseconds.
    state.counters["sec_per_text"] =
        benchmark::Counter(static_cast<double>(kTexts),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(bytes);
    bench::Goal(state, 20);
}
BENCHMARK(BM_MarkupExpandVsCopy)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
