// The shipped constants table reads without error and has its fallback row.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"

namespace {

using ShippedData = data_test::DataFixture;

TEST_F(ShippedData, TheShippedConstantsTableLoadsWithItsDefaultRow) {
    // The path must change before the load starts, so that the shipped table is read and not a
    // fixture table.
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    bool done = false;
    ConfigManager::Instance().LoadConfigAsync("ConfigVal", false, [&] { done = true; });
    // The load finishes through its callback, so the test keeps running until the flag is set, or
    // fails at the limit.
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    ConfigVal* table = ConfigManager::Instance().GetConfig<ConfigVal>();
    ASSERT_TRUE(table->DefaultLine);
    EXPECT_EQ(table->GetItem("anything")->Int->Value(), 0);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
