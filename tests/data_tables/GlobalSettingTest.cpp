// The global settings row: found once and kept, the default row as fallback, and the multi-select
// query.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/ConfigManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

namespace {

// Each test writes its own settings file into a temporary data folder and then asks
// ConfigGlobalSetting for the row. A test must begin with no row kept from an earlier one, since
// GetConfig would return that row without looking at the new file.
class GlobalSetting : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The path has to be set before the first GetConfig, so that the table is read from the
        // temporary folder.
        platform::Application::SetDataPath(m_data.str());
    }
    // A settings file with rows of these ids; each row's CanMultiSelectCards is `multiSelect`.
    void WriteSettings(const std::vector<std::string>& ids, const std::string& multiSelect = "") {
        platform::JsonNode datas = platform::JsonNode::Object();
        for (const std::string& id : ids) {
            platform::JsonNode row = platform::JsonNode::Object();
            row.Set("ID", id);
            row.Set("CanMultiSelectCards", multiSelect);
            // The stage is derived from the id, so a test can tell which row's cells it got:
            // "default" gives "stage_of_default".
            row.Set("FirstStageID", "stage_of_" + id);
            datas.Set(id, row);
        }
        platform::JsonNode file = platform::JsonNode::Object();
        file.Set("ConfigName", "ConfigGlobalSetting");
        file.Set("Heads", platform::JsonNode::Array());
        file.Set("Datas", datas);
        // An output stream does not create folders. An existing folder is no error, so a test may
        // write its settings twice.
        std::filesystem::create_directories(m_data.path() / "Config");
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // loader opens it. Opening truncates, so a second call replaces the earlier rows.
        std::ofstream(m_data.path() / "Config" / "ConfigGlobalSetting.zqf") << file.ToJson();
    }
    testing_support::TempDir m_data;
};

TEST_F(GlobalSetting, GetConfigGivesTheMainRowAndKeepsIt) {
    // The main row comes second, so taking simply the first row of the file would fail here.
    WriteSettings({"other_row", "main_globalsetting_1"});
    auto first = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID, "main_globalsetting_1");
    EXPECT_EQ(MyString::ToText(first->FirstStageID), "stage_of_main_globalsetting_1");
    EXPECT_EQ(ConfigGlobalSetting::GetConfig(), first);

    // Reading the table again makes new rows, yet the kept row stays the one of the first load.
    ConfigManager::Instance().LoadConfig("ConfigGlobalSetting");
    EXPECT_NE(ConfigManager::Instance().GetConfig<ConfigGlobalSetting>()->GetItem("main_globalsetting_1"),
              first);
    EXPECT_EQ(ConfigGlobalSetting::GetConfig(), first);
}

TEST_F(GlobalSetting, FallsBackToTheDefaultRow) {
    WriteSettings({"default"});
    auto row = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID, "default");
}

TEST_F(GlobalSetting, AMissingRowIsNotKept) {
    WriteSettings({"other_row"});
    EXPECT_EQ(ConfigGlobalSetting::GetConfig(), nullptr);
    // The next read looks again and finds the row that has appeared meanwhile.
    WriteSettings({"main_globalsetting_1"});
    // The table is read again explicitly, so that GetConfig searches the rows of the rewritten
    // file.
    ConfigManager::Instance().LoadConfig("ConfigGlobalSetting");
    ASSERT_NE(ConfigGlobalSetting::GetConfig(), nullptr);
    EXPECT_EQ(ConfigGlobalSetting::GetConfig()->ID, "main_globalsetting_1");
}

struct MultiSelectCase {
    const char* list;  // the CanMultiSelectCards cell
    const char* id;
    bool expected;
};
class IsCanMultiSelectCards : public GlobalSetting, public ::testing::WithParamInterface<MultiSelectCase> {};

TEST_P(IsCanMultiSelectCards, MatchesExactEntriesOnly) {
    auto [list, id, expected] = GetParam();
    WriteSettings({"main_globalsetting_1"}, list);
    auto row = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->IsCanMultiSelectCards(id), expected);
}

// Near misses must not match: "card_" is only a prefix of "card_a", and "CARD_A" differs in case.
// An empty id gives false even when the list holds an empty entry.
INSTANTIATE_TEST_SUITE_P(GlobalSetting, IsCanMultiSelectCards,
                         ::testing::Values(MultiSelectCase{R"(["card_a","card_b"])", "card_b", true},
                                           MultiSelectCase{R"(["card_a","card_b"])", "card_c", false},
                                           MultiSelectCase{R"(["card_a"])", "card_", false},
                                           MultiSelectCase{R"(["card_a"])", "CARD_A", false},
                                           MultiSelectCase{"", "card_a", false},
                                           MultiSelectCase{R"(["", "card_a"])", "", false}),
                         [](const auto& info) {
                             // An empty list would leave the end of the case name blank, so it is
                             // written as "nothing".
                             return testing_support::CaseNameOf(
                                 "{} in {}", info.param.id, *info.param.list ? info.param.list : "nothing");
                         });

}  // namespace
