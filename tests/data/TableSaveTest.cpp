// Saving the registered tables on request: each goes into the save root as a record under its name,
// and the read-only table files of the data folder stay as they were.
#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "SampleTables.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/WWWManager.h"
#include "platform/json/JsonNode.h"
#include "save/SaveTypes.h"

namespace {

class TableSave : public data_test::DataFixture {};

TEST_F(TableSave, TheSaveEventWritesEveryRegisteredTableBesideTheData) {
    const std::string tableFile = std::string(TEST_FIXTURE_DIR) + "/Config/ConfigSample.zqf";
    const std::string before = *WWWManager::ReadAllText(tableFile);
    ConfigManager::Instance().Awake();
    ConfigManager::Instance().GetConfig<ConfigSample>();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Config_SaveAllConfig);

    EXPECT_EQ(*WWWManager::ReadAllText(tableFile), before);
    platform::JsonNode saved;
    ASSERT_TRUE(SaveTypes::Store().LoadNode("ConfigSample", saved, "Config/ConfigSample.zqf").Ok());
    platform::JsonNode first = saved["ItemConfigDict"]["first"];
    EXPECT_EQ(first["ID"].AsString(), "first");
    EXPECT_EQ(first["Name"].AsString(), "Sample|First");
    EXPECT_EQ(first["Cost"]["m_value"].AsInt(), 3);
    EXPECT_FLOAT_EQ(first["Speed"]["m_value"].AsFloat(), 2.5f);
    EXPECT_EQ(first["Plain"].AsInt(), 7);
    EXPECT_EQ(first["Text"].AsString(), "V|a|Int");
    EXPECT_EQ(first["Costs"].Count(), 2u);
    EXPECT_FALSE(first.Has("__Hidden"));
    EXPECT_EQ(saved["DefaultLine"]["Tag"]["m_value"].AsString(), "default tag");
    // The constants the sample refers to were read too, and are saved with it.
    EXPECT_TRUE(SaveTypes::Store().KeyExists("ConfigVal", "Config/ConfigVal.zqf"));
}

}  // namespace
