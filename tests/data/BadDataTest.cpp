// Bad table files: each failure is one error naming the file (and the row, column and position
// where known), the table stays unregistered, and truncated or mangled files never crash the load.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "DataTestSupport.h"
#include "SampleTables.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"
#include "data/WWWManager.h"
#include "platform/engine/Random.h"
#include "support/CaseName.h"

using data_test::DataFixture;

namespace {

struct BadCase {
    const char* what;
    const char* table;                // the table to ask for
    std::optional<std::string> file;  // its file's text; none: no file
    // Each of these must occur somewhere in the error text; their order is not checked.
    std::vector<std::string> fragments;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BadCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

std::string Rows(const std::string& rows) {
    return data_test::TableText("ConfigSample", rows);
}

// Positions count from 1. The trailing comma sits on the third line of its text, hence ":3:". The
// cell "[1," ends after three characters, so its error is at 1:4, counted inside the cell and not
// in the file. In the duplicate case the keys r1 and r2 differ but both ID cells say x, so the
// cell decides and the second row is blamed. The last case has a constant that points at its own
// cell.
const BadCase kBadCases[] = {
    {"missing file", "ConfigSample", std::nullopt, {"ConfigSample.zqf", "cannot be read"}},
    {"empty file", "ConfigSample", "", {"ConfigSample.zqf", "not valid JSON"}},
    {"not JSON",
     "ConfigSample",
     "{\n  \"Datas\": {\n    \"r1\": {\"ID\": \"r1\",}\n  }\n}",
     {"ConfigSample.zqf:3:", "not valid JSON"}},
    {"truncated",
     "ConfigSample",
     "{\"Datas\": {\"r1\": {\"ID\": \"r",
     {"ConfigSample.zqf:1:", "not valid JSON"}},
    {"top level array", "ConfigSample", "[1, 2]", {"ConfigSample.zqf", "top level", "array"}},
    {"Datas not an object",
     "ConfigSample",
     "{\"Datas\": \"rows\"}",
     {"ConfigSample.zqf", "\"Datas\" is string"}},
    {"row not an object",
     "ConfigSample",
     "{\"Heads\": [], \"Datas\": {\"r1\": 5}}",
     {"ConfigSample.zqf", "row \"r1\" is int"}},
    {"unreadable integer",
     "ConfigSample",
     Rows(R"("r1": {"ID": "r1", "Plain": "abc"})"),
     {"ConfigSample.zqf", "row \"r1\"", "column \"Plain\""}},
    {"malformed composite cell",
     "ConfigSample",
     Rows(R"("r1": {"ID": "r1", "Range": "[1,"})"),
     {"ConfigSample.zqf", "row \"r1\"", "column \"Range\"", "malformed JSON at 1:4 of the cell"}},
    {"bad constant reference",
     "ConfigSample",
     Rows(R"("r1": {"ID": "r1", "Cost": "V|a|Missing"})"),
     {"ConfigSample.zqf", "row \"r1\"", "column \"Cost\"", "a|Missing"}},
    {"decimal in a config integer",
     "ConfigSample",
     Rows(R"("r1": {"ID": "r1", "Cost": "1.5"})"),
     {"row \"r1\"", "column \"Cost\""}},
    {"duplicate id",
     "ConfigSample",
     Rows(R"("r1": {"ID": "x"}, "r2": {"ID": "x"})"),
     {"ConfigSample.zqf", "row \"r2\"", "duplicate row id \"x\""}},
    {"no table class", "ConfigNoSuchTable", "{\"Heads\": [], \"Datas\": {}}", {"no table class named ConfigNoSuchTable"}},
    {"name leaving the folder", "../ConfigSample", "{\"Heads\": [], \"Datas\": {}}", {"not a table name"}},
    {"constants refer to themselves while read",
     "ConfigVal",
     data_test::TableText("ConfigVal", R"("x": {"ID": "x", "Int": "V|x|Int"})"),
     {"ConfigVal.zqf", "row \"x\"", "column \"Int\"", "refers to itself"}},
};

class BadTable : public DataFixture, public ::testing::WithParamInterface<BadCase> {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        const BadCase& c = GetParam();
        // Supplies the constants that cells such as "V|a|Missing" look up. A case that tests
        // ConfigVal itself writes its own table instead.
        if (std::string(c.table) != "ConfigVal") folder.CopyFixtureTable("ConfigVal");
        if (c.file) folder.WriteTable(c.table, *c.file);
        folder.Use();
    }
    void ExpectFragments(const std::string& text) {
        for (const std::string& f : GetParam().fragments)
            EXPECT_NE(text.find(f), std::string::npos) << f << " in: " << text;
    }
    data_test::TempDataFolder folder;
};

TEST_P(BadTable, TheSynchronousLoadRaisesOneErrorNamingTheFile) {
    // Stays empty unless a DataError arrives, which the assertion below turns into a failure; an
    // exception of another type escapes and fails the test by itself.
    std::string message;
    try {
        ConfigManager::Instance().GetConfig(GetParam().table);
    } catch (const DataError& e) {
        message = e.what();
    }
    ASSERT_FALSE(message.empty()) << "the load should fail";
    ExpectFragments(message);
    EXPECT_FALSE(ConfigManager::Instance().IsRegistered(GetParam().table));
    EXPECT_EQ(Errors(), 0) << "the caller decides what to do with the error";
}

TEST_P(BadTable, TheResumableLoadLogsItAsOneExceptionAndNeverFinishes) {
    data_test::LogCapture log;
    bool finished = false;
    ConfigManager::Instance().LoadConfigAsync(GetParam().table, false, [&] { finished = true; });
    // The load goes on over later frames, and the failure has to show up within these six.
    Frames(6);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(ConfigManager::Instance().IsRegistered(GetParam().table));
    // Warnings about rows taken before the failure (an ID cell that differs from its key) may come first.
    std::vector<data_test::LogCapture::Line> reported;
    for (const auto& line : log.lines)
        if (line.type != platform::LogType::Warning) reported.push_back(line);
    // Must stop the test on a wrong count, since the first element is read next.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].type, platform::LogType::Exception);
    ExpectFragments(reported[0].text);
}

INSTANTIATE_TEST_SUITE_P(Files, BadTable, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

// Truncated and mangled copies of a good table load or fail with an error, never worse.
class MangledTables : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        folder.CopyFixtureTable("ConfigVal");
        folder.Use();
        // Read from the fixture folder, not the temporary one, because TryLoad overwrites the copy
        // there. The result is dereferenced unchecked, so the fixture file has to be readable.
        good = *WWWManager::ReadAllText(std::string(TEST_FIXTURE_DIR) + "/Config/ConfigSample.zqf");
    }
    // True when the table loaded.
    bool TryLoad(const std::string& text) {
        folder.WriteTable("ConfigSample", text);
        // One test sends many texts through here, so the table taken from the previous text must
        // be dropped before the next one is asked for.
        ConfigManager::Instance().ReloadAllConfig(nullptr);
        try {
            ConfigManager::Instance().GetConfig<ConfigSample>();
            return true;
        } catch (const std::exception&) {
            // A failed load must leave nothing registered. Other standard exceptions count as a
            // failure too, not just DataError.
            EXPECT_FALSE(ConfigManager::Instance().IsRegistered("ConfigSample"));
            return false;
        }
    }
    data_test::TempDataFolder folder;
    std::string good;
};

TEST_F(MangledTables, TruncatedFilesFailCleanly) {
    // The whole file has to load first; otherwise a count of 0 below would say nothing about the
    // cuts.
    ASSERT_TRUE(TryLoad(good));
    int loaded = 0;
    // Every cut before the closing brace leaves the file incomplete.
    for (std::size_t cut = 0; cut < good.rfind('}'); cut += 3) loaded += TryLoad(good.substr(0, cut));
    EXPECT_EQ(loaded, 0);
}

TEST_F(MangledTables, MangledFilesLoadOrFailCleanly) {
    // Mostly characters with a meaning in JSON, numbers or constant references, so that an edit is
    // likely to disturb the syntax.
    const std::string noise = "{}[]\",:\\/0aV|-.e \n";
    // The fixed seed makes the same 400 damaged files on each run, so a failure can be repeated.
    platform::Random::InitState(2024);
    int loaded = 0, failed = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = good;
        int edits = platform::Random::Range(1, 6);
        for (int e = 0; e < edits; ++e) {
            // The size is read again for each edit, because an insert or erase changes it and the
            // position must stay inside the text.
            auto at = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(text.size())));
            char c =
                noise[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(noise.size())))];
            switch (platform::Random::Range(0, 3)) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(at, 1, c);
                    break;
                default:
                    text.erase(at, 1);
            }
        }
        (TryLoad(text) ? loaded : failed)++;
    }
    // Both outcomes must occur, or the rounds would have exercised just one of the two paths.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(failed, 0);
}

// A mangled cell either loads or fails with one error that names the file, the row and the column,
// so whoever edits the table can find the cell.
const char* const kMangledCells[] = {"[",      "]",        "{\"x\":",   "V|",        "V||",
                                     "V|a",    "V|a|Int|", "V|a|Int|[", "V|a|Int|*", "[\"V|a|Int\",",
                                     "\"\"\"", "[[[[[[[[", "1e999",     "-",         "V|a|Value|TSD^"};
// Combined with each of the 15 cell texts above, these 7 columns give 105 tests.
const char* const kColumns[] = {"Cost", "Speed", "Plain", "Costs", "Range", "Enabled", "Ratio"};

// Takes over the set-up of MangledTables, so ConfigVal is in the folder for the cells that start
// with "V|".
class MangledCell : public MangledTables,
                    public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(MangledCell, LoadsOrFailsWithAnErrorNamingTheFileRowAndColumn) {
    auto [cell, column] = GetParam();
    // Cells are JSON strings: escape what must be escaped.
    std::string escaped;
    // Without the backslashes a quote in the cell would end the JSON string early, and the file
    // would be broken instead of the cell.
    for (char ch : std::string(cell))
        escaped += (ch == '"' || ch == '\\') ? std::string("\\") + ch : std::string(1, ch);
    // For the cell [ and the column Cost this gives "r": {"ID": "r", "Cost": "["}.
    std::string row = std::string(R"("r": {"ID": "r", ")") + column + R"(": ")" + escaped + "\"}";
    folder.WriteTable("ConfigSample", data_test::TableText("ConfigSample", row));
    ConfigManager::Instance().ReloadAllConfig(nullptr);

    data_test::LogCapture log;
    bool finished = false;
    ConfigManager::Instance().LoadConfigAsync("ConfigSample", false, [&] { finished = true; });
    Frames(4);
    // The folder holds no global settings, whose absence the frame's other work reports apart.
    std::vector<data_test::LogCapture::Line> errors;
    std::string all;
    for (const auto& line : log.lines) {
        // Keeps every line, also those left out of errors, so that a failure message shows the
        // full log.
        all += "\n  " + line.text;
        if (line.text.find("ConfigGlobalSetting.zqf") == std::string::npos) errors.push_back(line);
    }
    // A load that finished must have logged nothing else, not even a warning, since errors takes
    // lines of any type.
    if (finished) {
        EXPECT_TRUE(ConfigManager::Instance().IsRegistered("ConfigSample"));
        EXPECT_TRUE(errors.empty()) << all;
        return;
    }
    EXPECT_FALSE(ConfigManager::Instance().IsRegistered("ConfigSample"));
    // A load that neither finishes nor reports anything is caught here, as is one that reports
    // twice.
    ASSERT_EQ(errors.size(), 1u) << all;
    EXPECT_EQ(errors[0].type, platform::LogType::Exception);
    for (const std::string& part : {std::string("ConfigSample.zqf"), std::string("row \"r\""),
                                    "column \"" + std::string(column) + "\""})
        EXPECT_NE(errors[0].text.find(part), std::string::npos) << part << " in: " << errors[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cells, MangledCell,
                         ::testing::Combine(::testing::ValuesIn(kMangledCells),
                                            ::testing::ValuesIn(kColumns)),
                         [](const auto& info) {
                             // The index keeps the names unique, as several cells consist of
                             // punctuation alone.
                             return testing_support::CaseNameOf("{} {} {}", std::get<1>(info.param),
                                                                info.index, std::get<0>(info.param));
                         });

}  // namespace
