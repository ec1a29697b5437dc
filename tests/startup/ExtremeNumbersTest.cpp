// The demo battle played on data whose every whole-number cell holds the largest or the smallest int,
// or whose every fraction cell holds a number past the float range or at its edge: the tables bring
// each cell within its bounds with a warning naming it, and the battle runs its rounds (or ends)
// without a hang, an overflow or a refused start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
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

// Every cell of the columns `takes` chooses (by table, column and the type the "Comments" give) in
// every row of every table set to `value`; the number of cells set.
int SetEveryCell(const fs::path& configFolder, const platform::JsonNode& value,
                 const std::function<bool(const std::string&, const std::string&, const std::string&)>& takes) {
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
            const std::string text = type.value.AsString();
            if (takes(table, type.key, text.substr(0, text.find(' ')))) columns.push_back(type.key);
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

class ExtremeData : public testing_support::WorldFixture {
protected:
    // The demo stage started on a copy of the shipped data whose chosen cells hold `value`.
    void StartOnData(const platform::JsonNode& value,
                     const std::function<bool(const std::string&, const std::string&, const std::string&)>& takes) {
        testing_support::CopyData(testing_support::kShippedData, m_data.path());
        ASSERT_GT(SetEveryCell(m_data.path() / "Config", value, takes), 100);
        m_hook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning) warnings.push_back(line);
            if (type == platform::LogType::Exception) exceptions.push_back(line);
        });
        startup_test::StartDemoStage("main_stage_demo", m_data.str());
    }
    void TearDown() override {
        if (m_hook) platform::Log::RemoveHandler(m_hook);
        WorldFixture::TearDown();
    }
    // Up to `rounds` rounds in which the human side ends each of its turns; the battle starts, or
    // ends at once when every unit's health is at its floor.
    void PlayRounds(int rounds, int framesPerTurn) {
        auto& battle = BattleManager::Instance();
        ASSERT_TRUE(RunUntil([&] { return startup_test::IsHumanPhase() || battle.IsWinLose; }, 6000)) << "no battle";
        for (int round = 0; round < rounds && !battle.IsWinLose; ++round) {
            const int index = TurnManager::Instance().RoundIndex();
            ASSERT_TRUE(RunUntil([&] { return TurnManager::Instance().Blocks == 0 || battle.IsWinLose; }, 3000));
            if (battle.IsWinLose) break;
            PlayerManager::Instance().GetMainPlayer()->PushPhase();
            ASSERT_TRUE(RunUntil(
                [&] {
                    return battle.IsWinLose ||
                           (startup_test::IsHumanPhase() && TurnManager::Instance().RoundIndex() > index);
                },
                framesPerTurn))
                << "the turn did not come back after round " << index << ", blocks " << TurnManager::Instance().Blocks;
        }
    }
    int WarningsWith(const std::string& a, const std::string& b) const {
        int found = 0;
        for (const auto& w : warnings) found += w.find(a) != std::string::npos && w.find(b) != std::string::npos;
        return found;
    }

    std::vector<std::string> warnings, exceptions;

private:
    testing_support::TempDir m_data;
    int m_hook = 0;
};

class ExtremeNumbers : public ExtremeData, public ::testing::WithParamInterface<long long> {};

TEST_P(ExtremeNumbers, AreBoundedWithAWarningAndTheDemoBattlePlaysOn) {
    StartOnData(platform::JsonNode(std::to_string(GetParam())),
                [](const std::string&, const std::string&, const std::string& type) {
                    return type == "MyInt" || type == "int";
                });
    PlayRounds(3, 6000);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    // One warning per cell out of bounds, naming the table file, the row and the column.
    const std::string value = std::to_string(GetParam());
    for (const char* cell : {"ConfigWeapon.zqf: row \"", "ConfigUnit.zqf: row \""})
        EXPECT_GT(WarningsWith(cell, value), 0) << cell;
    EXPECT_GT(WarningsWith("ConfigWeapon.zqf", "column \"Ammo\""), 0);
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

class ExtremeFractions : public ExtremeData, public ::testing::WithParamInterface<FractionCase> {};

// Every fraction column but those that refuse a value below their bound (a refused cell ends the
// start, as it should).
TEST_P(ExtremeFractions, AreBoundedWithAWarningAndTheDemoBattlePlaysToItsEnd) {
    StartOnData(GetParam().value, [](const std::string& table, const std::string& column, const std::string& type) {
        for (const auto& bound : ColumnBounds::Bounds())
            if (bound.refuseBelowMin && table == bound.table && column == bound.column) return false;
        return type == "MyFloat" || type == "float";
    });
    PlayRounds(12, 9000);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(BattleManager::Instance().IsWinLose) << "the battle did not end";
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    // One warning per cell, naming the table file, the row and the column, with the bound taken.
    for (const char* cell : {"ConfigUnit.zqf: row \"main_unit_ship_1\", column \"MoveVelocity\": ",
                             "ConfigGlobalSetting.zqf: row \"main_globalsetting_1\", column \"BattleResultDelay\": ",
                             "ConfigWarhead.zqf: row \"main_warhead_1\", column \"RatioToEnemy\": "})
        EXPECT_EQ(WarningsWith(cell, GetParam().warning), 1) << cell << GetParam().warning;
}
INSTANTIATE_TEST_SUITE_P(
    Data, ExtremeFractions,
    ::testing::Values(FractionCase{"PastTheFloatRange", platform::JsonNode("1e308"), "inf is above"},
                      FractionCase{"PastTheFloatRangeBelow", platform::JsonNode("-1e308"), "-inf is below"},
                      FractionCase{"JsonNumberPastTheFloatRange", platform::JsonNode(1e308), "inf is above"},
                      FractionCase{"Huge", platform::JsonNode("3e38"), "is above"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
