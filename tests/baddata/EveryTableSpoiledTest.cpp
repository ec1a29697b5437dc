// Every shipped table in turn removed, cut in half and given a wrong-type cell: each headless run of
// the game ends by itself within 10 s, with status 1 and an exception line naming the table's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "platform/json/JsonNode.h"
#include "support/GameProgram.h"
#include "support/WorldFixture.h"

namespace {
namespace fs = std::filesystem;

using testing_support::kShippedData;
using testing_support::ReadText;
using testing_support::WriteText;

enum class Spoil { Removed, CutInHalf, WrongTypeCell };

struct SpoilCase {
    std::string table;
    Spoil spoil;
};
std::string NameOf(const SpoilCase& c) {
    const char* how = c.spoil == Spoil::Removed ? "Removed" : c.spoil == Spoil::CutInHalf ? "CutInHalf" : "WrongTypeCell";
    return c.table + "_" + how;
}
void PrintTo(const SpoilCase& c, std::ostream* os) {
    *os << NameOf(c);
}

// The "ID" cell of the first row made an object (no column reads an object as its one value); a
// table without rows gets one row with that cell.
void GiveWrongTypeCell(const fs::path& file) {
    platform::JsonParseResult parsed = platform::JsonNode::ParseFile(file);
    ASSERT_TRUE(parsed.Ok()) << file;
    platform::JsonNode cell = platform::JsonNode::Object();
    cell.Set("x", 1);
    platform::JsonNode rows = parsed.root.Get("Datas");
    bool spoiled = false;
    for (platform::JsonMember row : rows.Members()) {
        if (IsCommentRowKey(row.key)) continue;
        row.value.Set("ID", cell);
        spoiled = true;
        break;
    }
    if (!spoiled) {
        platform::JsonNode row = platform::JsonNode::Object();
        row.Set("ID", cell);
        rows.Set("spoiled", row);
    }
    WriteText(file, parsed.root.ToJson(1));
}

class EveryTableSpoiled : public ::testing::TestWithParam<SpoilCase> {};

TEST_P(EveryTableSpoiled, EndsTheRunWithALineNamingTheTable) {
    const SpoilCase& c = GetParam();
    testing_support::TempDir data, saves;
    testing_support::CopyData(kShippedData, data.path());
    const fs::path file = data.path() / "Config" / (c.table + ".zqf");
    ASSERT_TRUE(fs::exists(file));
    switch (c.spoil) {
        case Spoil::Removed:
            fs::remove(file);
            break;
        case Spoil::CutInHalf: {
            std::string text = ReadText(file);
            WriteText(file, text.substr(0, text.size() / 2));
            break;
        }
        case Spoil::WrongTypeCell:
            GiveWrongTypeCell(file);
            break;
    }
    testing_support::ProgramRun run = testing_support::RunProgram(
        GAME_EXECUTABLE, {"--headless", "--frames", "600", "--data", data.str(), "--save-dir", saves.str()}, 10);
    ASSERT_FALSE(run.timedOut) << "the run did not end within 10 s\n" << run.output;
    ASSERT_FALSE(run.signalled) << run.output;
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(testing_support::HasLine(run.output, {"[Exception] ", c.table + ".zqf"})) << run.output;
    EXPECT_FALSE(testing_support::HasLine(run.output, {"stopped after 600 frames"})) << run.output;
}

std::vector<SpoilCase> AllCases() {
    std::vector<SpoilCase> cases;
    for (const std::string& table : ConfigManager::ConfigNames)
        for (Spoil spoil : {Spoil::Removed, Spoil::CutInHalf, Spoil::WrongTypeCell}) cases.push_back({table, spoil});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ShippedData, EveryTableSpoiled, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
