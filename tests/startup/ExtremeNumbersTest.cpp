// The demo battle played on data whose every whole-number cell holds the largest or the smallest int,
// or whose every fraction cell holds a number past the float range or at its edge:
// the tables bring each cell within its bounds with a warning naming it, and the battle runs its
// rounds (or ends) without a hang, an overflow or a refused start.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "data/ColumnBounds.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonNode.h"
#include "startup/DemoStageStart.h"
#include "support/GameProgram.h"
#include "support/WorldFixture.h"

namespace {
namespace fs = std::filesystem;

// Every cell of a whole-number column (the "Comments" give each column's type) in every row of
// every table set to `value`; the number of cells set.
int SetEveryWholeNumber(const fs::path& configFolder, long long value) {
    int cells = 0;
    for (const auto& entry : fs::directory_iterator(configFolder)) {
        if (entry.path().extension() != ".zqf") continue;
        auto parsed = platform::JsonNode::ParseFile(entry.path());
        if (!parsed.Ok()) continue;
        platform::JsonNode doc = parsed.root;
        std::vector<std::string> columns;
        for (const auto& type : doc.Get("Comments").Members())
            if (type.value.IsString() && (type.value.AsString() == "MyInt" || type.value.AsString() == "int"))
                columns.push_back(type.key);
        if (columns.empty()) continue;
        platform::JsonNode rows = doc.Get("Datas");
        std::vector<std::string> keys;
        for (const auto& row : rows.Members())
            if (!row.key.starts_with("//") && row.value.IsObject()) keys.push_back(row.key);
        for (const std::string& key : keys)
            for (const std::string& column : columns) {
                rows.Get(key).Set(column, platform::JsonNode(std::to_string(value)));
                ++cells;
            }
        testing_support::WriteText(entry.path(), doc.ToJson(1));
    }
    return cells;
}

// Every cell of a fraction column set to `value`, but for the columns that refuse a value below their
// bound (a refused cell ends the start, as it should); the number of cells set.
int SetEveryFraction(const fs::path& configFolder, const platform::JsonNode& value) {
    int cells = 0;
    for (const auto& entry : fs::directory_iterator(configFolder)) {
        if (entry.path().extension() != ".zqf") continue;
        auto parsed = platform::JsonNode::ParseFile(entry.path());
        if (!parsed.Ok()) continue;
        platform::JsonNode doc = parsed.root;
        const std::string table = entry.path().stem().string();
        std::vector<std::string> columns;
        for (const auto& type : doc.Get("Comments").Members()) {
            if (!type.value.IsString()) continue;
            const std::string kind = type.value.AsString().substr(0, type.value.AsString().find(' '));
            bool refused = false;
            for (const auto& bound : ColumnBounds::Bounds())
                refused = refused || (bound.refuseBelowMin && table == bound.table && type.key == bound.column);
            if ((kind == "MyFloat" || kind == "float") && !refused) columns.push_back(type.key);
        }
        if (columns.empty()) continue;
        platform::JsonNode rows = doc.Get("Datas");
        std::vector<std::string> keys;
        for (const auto& row : rows.Members())
            if (!row.key.starts_with("//") && row.value.IsObject()) keys.push_back(row.key);
        for (const std::string& key : keys)
            for (const std::string& column : columns) {
                rows.Get(key).Set(column, value);
                ++cells;
            }
        testing_support::WriteText(entry.path(), doc.ToJson(1));
    }
    return cells;
}

class ExtremeNumbers : public testing_support::WorldFixture, public ::testing::WithParamInterface<long long> {};

TEST_P(ExtremeNumbers, AreBoundedWithAWarningAndTheDemoBattlePlaysOn) {
    testing_support::TempDir data;
    testing_support::CopyData(testing_support::kShippedData, data.path());
    ASSERT_GT(SetEveryWholeNumber(data.path() / "Config", GetParam()), 100);
    std::vector<std::string> warnings, exceptions;
    int hook = platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Warning) warnings.push_back(line);
        if (type == platform::LogType::Exception) exceptions.push_back(line);
    });
    startup_test::StartDemoStage("main_stage_demo", data.str());
    // The battle starts, or ends at once when every unit's health is at its floor.
    auto& battle = BattleManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return startup_test::IsHumanPhase() || battle.IsWinLose; }, 6000)) << "no battle";
    for (int round = 0; round < 3 && !battle.IsWinLose; ++round) {
        const int index = TurnManager::Instance().RoundIndex();
        ASSERT_TRUE(RunUntil([&] { return TurnManager::Instance().Blocks == 0 || battle.IsWinLose; }, 3000));
        if (battle.IsWinLose) break;
        PlayerManager::Instance().GetMainPlayer()->PushPhase();
        ASSERT_TRUE(RunUntil(
            [&] {
                return battle.IsWinLose || (startup_test::IsHumanPhase() && TurnManager::Instance().RoundIndex() > index);
            },
            6000))
            << "the turn did not come back after round " << index;
    }
    platform::Log::RemoveHandler(hook);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    // One warning per cell out of bounds, naming the table file, the row and the column.
    const std::string value = std::to_string(GetParam());
    for (const char* cell : {"ConfigWeapon.zqf: row \"", "ConfigUnit.zqf: row \""}) {
        bool found = false;
        for (const auto& w : warnings) found = found || (w.find(cell) != std::string::npos && w.find(value) != std::string::npos);
        EXPECT_TRUE(found) << cell;
    }
    bool ammo = false;
    for (const auto& w : warnings)
        ammo = ammo || (w.find("ConfigWeapon.zqf") != std::string::npos && w.find("column \"Ammo\"") != std::string::npos);
    EXPECT_TRUE(ammo);
}
INSTANTIATE_TEST_SUITE_P(Data, ExtremeNumbers,
                         ::testing::Values(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
                         [](const auto& info) { return info.index == 0 ? std::string("Largest") : std::string("Smallest"); });

struct FractionCase {
    const char* name;
    platform::JsonNode value;
    std::string warning;  // what each brought-in cell's warning says of it
};
void PrintTo(const FractionCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtremeFractions : public testing_support::WorldFixture, public ::testing::WithParamInterface<FractionCase> {};

TEST_P(ExtremeFractions, AreBoundedWithAWarningAndTheDemoBattlePlaysToItsEnd) {
    testing_support::TempDir data;
    testing_support::CopyData(testing_support::kShippedData, data.path());
    ASSERT_GT(SetEveryFraction(data.path() / "Config", GetParam().value), 100);
    std::vector<std::string> warnings, exceptions;
    int hook = platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Warning) warnings.push_back(line);
        if (type == platform::LogType::Exception) exceptions.push_back(line);
    });
    startup_test::StartDemoStage("main_stage_demo", data.str());
    auto& battle = BattleManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return startup_test::IsHumanPhase() || battle.IsWinLose; }, 6000)) << "no battle";
    // The demo is won by living through its rounds: the human side ends each of its phases.
    for (int round = 0; round < 12 && !battle.IsWinLose; ++round) {
        const int index = TurnManager::Instance().RoundIndex();
        ASSERT_TRUE(RunUntil([&] { return TurnManager::Instance().Blocks == 0 || battle.IsWinLose; }, 3000));
        if (battle.IsWinLose) break;
        PlayerManager::Instance().GetMainPlayer()->PushPhase();
        ASSERT_TRUE(RunUntil(
            [&] {
                return battle.IsWinLose || (startup_test::IsHumanPhase() && TurnManager::Instance().RoundIndex() > index);
            },
            9000))
            << "the turn did not come back after round " << index << ", blocks " << TurnManager::Instance().Blocks;
    }
    platform::Log::RemoveHandler(hook);
    EXPECT_TRUE(battle.IsWinLose) << "the battle did not end";
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    // One warning per cell, naming the table file, the row and the column, with the bound taken.
    for (const char* cell : {"ConfigUnit.zqf: row \"main_unit_ship_1\", column \"MoveVelocity\": ",
                             "ConfigGlobalSetting.zqf: row \"main_globalsetting_1\", column \"BattleResultDelay\": ",
                             "ConfigWarhead.zqf: row \"main_warhead_1\", column \"RatioToEnemy\": "}) {
        int found = 0;
        for (const auto& w : warnings)
            found += w.find(cell) != std::string::npos && w.find(GetParam().warning) != std::string::npos;
        EXPECT_EQ(found, 1) << cell << GetParam().warning;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Data, ExtremeFractions,
    ::testing::Values(FractionCase{"PastTheFloatRange", platform::JsonNode("1e308"), "inf is above"},
                      FractionCase{"PastTheFloatRangeBelow", platform::JsonNode("-1e308"), "-inf is below"},
                      FractionCase{"JsonNumberPastTheFloatRange", platform::JsonNode(1e308), "inf is above"},
                      FractionCase{"Huge", platform::JsonNode("3e38"), "is above"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
