// The shipped files of these tables: they load without an error line, their "Heads" name the
// registered columns in order, and the rows the settings name are there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RowTables.h"
#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "support/WorldFixture.h"
#include "units/WarheadInfo.h"

namespace data_tables_test {
namespace {

std::string ShippedData() {
    return std::string(GAME_SOURCE_DIR) + "/gamedata/Data";
}

class ShippedTable : public testing_support::WorldFixture, public ::testing::WithParamInterface<RowTable> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(ShippedData());
    }
};

TEST_P(ShippedTable, LoadsWithoutErrorsAndHeadsNameTheColumns) {
    const RowTable& t = GetParam();
    t.registerTable();
    ASSERT_NE(ConfigManager::Instance().GetConfig(t.table), nullptr);
    EXPECT_EQ(Errors(), 0);

    std::vector<std::string> columns;
    for (const MemberDesc* m : FieldRegistry::Get().Find(t.row)->Fields())
        if (!m->name.starts_with("__")) columns.push_back(m->name);
    std::vector<std::string> heads;
    const auto& file = ConfigManager::Instance().ConfigJSONDict.at(t.table);
    auto fileHeads = file->Heads();
    ASSERT_TRUE(fileHeads.has_value());
    for (platform::JsonNode head : fileHeads->Items()) heads.push_back(head.Text());
    EXPECT_EQ(heads, columns);
    EXPECT_EQ(file->ConfigName(), t.table);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTable, ::testing::ValuesIn(RowTables()),
                         [](const ::testing::TestParamInfo<RowTable>& info) { return info.param.table; });

class ShippedSettings : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(ShippedData());
    }
    // The resumable start-up load of one table.
    void LoadAsync(const std::string& table) {
        bool done = false;
        ConfigManager::Instance().LoadConfigAsync(table, false, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done || Errors() > 0; }));
        EXPECT_TRUE(done);
        EXPECT_EQ(Errors(), 0);
    }
};

TEST_F(ShippedSettings, StartUpTablesLoadThroughTheResumablePath) {
    LoadAsync("ConfigGlobalSetting");
    LoadAsync("ConfigEffect");
    EXPECT_TRUE(ConfigManager::Instance().IsRegistered("ConfigGlobalSetting"));
    EXPECT_TRUE(ConfigManager::Instance().IsRegistered("ConfigEffect"));
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ID, "main_globalsetting_1");
}

TEST_F(ShippedSettings, KeyBindingsAndWarheadsTheSettingsNameExist) {
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(settings, nullptr);
    auto* keys = ConfigManager::Instance().GetConfig<ConfigKeyCode>();
    std::vector<MyStringPtr> bindings = {settings->CameraNorthKeyCode,
                                         settings->CameraSouthKeyCode,
                                         settings->CameraWestKeyCode,
                                         settings->CameraEastKeyCode,
                                         settings->CameraRotateClockwiseKeyCode,
                                         settings->CameraRotateCounterClockwiseKeyCode,
                                         settings->AxisRotateClockwiseKeyCode,
                                         settings->AxisRotateCounterClockwiseKeyCode,
                                         settings->EndTurnKeyCode,
                                         settings->FlipAllHandKeyCode,
                                         settings->PlaySelectedCardsKeyCode};
    for (const auto* list :
         {&settings->DrawPileKeyCodes, &settings->PlayHandKeyCodes, &settings->FlipHandKeyCodes}) {
        EXPECT_FALSE(list->empty());
        bindings.insert(bindings.end(), list->begin(), list->end());
    }
    for (const MyStringPtr& id : bindings) {
        ASSERT_NE(id, nullptr);
        EXPECT_TRUE(keys->IsIDExist(id->Value())) << id->Value();
        EXPECT_FALSE(MyString::ToText(keys->GetItem(id->Value())->KeyCode).empty()) << id->Value();
    }
    ASSERT_NE(settings->NoShipPylonDamagePerTurn, nullptr);
    EXPECT_TRUE(ConfigManager::Instance().GetConfig<ConfigWarhead>()->IsIDExist(
        settings->NoShipPylonDamagePerTurn->WarheadID->Value()));
}

}  // namespace
}  // namespace data_tables_test
