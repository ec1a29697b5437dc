// Weapons that effect rows hand out: the cell that names them and the weapon it gives.
#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/tables/ConfigEffect.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonNode.h"
#include "support/TableCases.h"
#include "units/WeaponFixture.h"

namespace units_test {
namespace {

// Checks how table cells turn into weapons and enhance records, and what a weapon made from such a
// cell reports about itself. The table tests write a small effect table into a temporary folder,
// point the data path at it and then ask ConfigManager for the table. An error handler collects
// the lines logged on the way, so a test can compare both the parsed cells and the exact messages.
// The last test needs no table and calls GetValue on a cell built by hand.
class WeaponCellTest : public WeaponFixture {
protected:
    // Loads an effect table whose rows hold these cells of the column.
    ConfigEffect* LoadEffects(const std::vector<std::pair<std::string, std::string>>& cells,
                              const std::string& column = "CreateTemporaryWeapon") {
        platform::JsonNode datas = platform::JsonNode::Object();
        for (const auto& [id, cell] : cells) {
            platform::JsonNode row = platform::JsonNode::Object();
            row.Set("ID", id);
            row.Set(column, cell);
            // The ID stands both in the row and as its key in the table.
            datas.Set(id, row);
        }
        // The path and the file must be in place before the table is requested, or the rows would
        // not be found.
        platform::Application::SetDataPath(m_tables.str());
        testing_support::WriteTable(m_tables.str(), "ConfigEffect", datas);
        return ConfigManager::Instance().GetConfig<ConfigEffect>();
    }

    testing_support::TempDir m_tables;
};

TEST_F(WeaponCellTest, CellThatIsNoArrayGivesNoneWithOneLineNamingIt) {
    std::vector<std::string> errors;
    // The handler is added before the table is read, because bad cells are reported while reading.
    // Other log types are ignored.
    platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) errors.push_back(line);
    });
    // The three cells cover each outcome: plain text gives null and an error line, an empty cell
    // gives null silently, and an array gives a weapon cell.
    auto* table = LoadEffects({{"effect_bad", "weapon_a"}, {"effect_empty", ""}, {"effect_good", R"(["weapon_a"])"}});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetItem("effect_bad")->CreateTemporaryWeapon, nullptr);
    EXPECT_EQ(table->GetItem("effect_empty")->CreateTemporaryWeapon, nullptr);
    ASSERT_NE(table->GetItem("effect_good")->CreateTemporaryWeapon, nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          R"(ConfigEffect, row "effect_bad", column "CreateTemporaryWeapon": "weapon_a" is neither )"
                          "empty nor an array"}));
}

// The enhance records of effect rows refuse a cell that is no array the same way.
TEST_F(WeaponCellTest, RecordCellsThatAreNoArrayGiveNoneWithOneLineNamingThem) {
    std::vector<std::string> errors;
    platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) errors.push_back(line);
    });
    // The table is built here because LoadEffects fills only one column per row, and this row
    // needs three.
    platform::JsonNode datas = platform::JsonNode::Object();
    platform::JsonNode bad = platform::JsonNode::Object();
    bad.Set("ID", "effect_bad");
    bad.Set("EnhanceUnitOffenceProperties", "12");
    bad.Set("EnhanceUnitDefenceProperties", "x");
    bad.Set("EnhancePlayerOffenceProperties", "");
    datas.Set("effect_bad", bad);
    platform::Application::SetDataPath(m_tables.str());
    testing_support::WriteTable(m_tables.str(), "ConfigEffect", datas);
    auto* table = ConfigManager::Instance().GetConfig<ConfigEffect>();
    ASSERT_NE(table, nullptr);
    auto row = table->GetItem("effect_bad");
    EXPECT_EQ(row->EnhanceUnitOffenceProperties, nullptr);
    EXPECT_EQ(row->EnhanceUnitDefenceProperties, nullptr);
    EXPECT_EQ(row->EnhancePlayerOffenceProperties, nullptr);
    // Two lines for three cells, as the empty one is no error. The message shows the number 12
    // bare and the text "x" in quotes, and the lines follow the order of the columns in the row.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          R"(ConfigEffect, row "effect_bad", column "EnhanceUnitOffenceProperties": 12 is neither )"
                          "empty nor an array",
                          R"(ConfigEffect, row "effect_bad", column "EnhanceUnitDefenceProperties": "x" is neither )"
                          "empty nor an array"}));
}

TEST_F(WeaponCellTest, TemporaryWeaponFiresFromItsCellForTheSide) {
    auto cell = std::make_shared<TemporaryWeapon>();
    cell->WeaponID = MyString::From("weapon_no_factor");
    Unit* attacker = Ship("attacker", &human, Cell(0, 0));
    // The cell and the side differ from the attacker's own, 2,0 against 0,0 and opponent against
    // human, so each check below shows which source the weapon uses.
    auto weapon = cell->GetValue(Cell(2, 0), &opponent, nullptr, attacker, 1.5f, true);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->ConfigLine->ID, "weapon_no_factor");
    // Bound to itself, the weapon takes its cell, position and master from the arguments; the
    // attacker remains only as its owner.
    EXPECT_EQ(weapon->WeaponBindType, EWeaponBindType::BindToWeaponSelf);
    EXPECT_EQ(weapon->GetWeaponCell(), Cell(2, 0)) << "not the attacker's cell";
    EXPECT_EQ(weapon->GetWeaponMaster(), &opponent);
    EXPECT_EQ(weapon->GetWeaponPos(), Cell(2, 0)->Position());
    EXPECT_EQ(weapon->Owner, attacker);
    EXPECT_FLOAT_EQ(weapon->SelfEfficiency, 1.5f);
    EXPECT_TRUE(weapon->IsMultiAmmoWithEff);
}

}  // namespace
}  // namespace units_test
