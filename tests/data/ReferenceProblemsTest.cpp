// The faults of a table file that its read lets pass: columns the row class lacks and constants
// that name nothing, whatever order the rows list their cells in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "SampleTables.h"
#include "data/ConfigManager.h"
#include "data/ReferenceCheck.h"
#include "platform/json/JsonNode.h"

namespace {

class ReferenceProblems : public data_test::DataFixture {};

TEST_F(ReferenceProblems, NameEachUnknownColumnOnceAndEveryConstantThatNamesNothing) {
    data_test::TempDataFolder folder;
    folder.CopyFixtureTable("ConfigVal");
    folder.CopyFixtureTable("ConfigSample");
    folder.Use();
    // Rows list their cells in different orders; the empty name is a column no class has. A
    // constant inside a composite cell may be written with an escape.
    platform::JsonParseResult file = platform::JsonNode::Parse(R"({"ConfigName": "ConfigSample", "Datas": {
        "one": {"ID": "one", "Cost": "1", "Bogus": "x", "": "y", "Tag": "[\"V|a|Int\", \"plain\"]"},
        "two": {"": "z", "ID": "two", "Bogus": "w", "Cost": "2", "Tag": "[\"\\u0056|gone|Int\"]"},
        "three": {"Cost": "3", "ID": "three", "Text": "[\"V|lost|Int\", [\"V|missing|Int\"]]", "Tag": "[\"V\\u007cfar|Int\"]"}}})");
    ASSERT_TRUE(file.Ok());
    const auto exists = [](const std::string& table, const std::string& id) {
        return ConfigManager::Instance().GetConfig(table)->IsIDExist(id);
    };
    EXPECT_EQ(ReferenceCheck::ProblemsOfRows("ConfigSample", "Config/ConfigSample.zqf", file.root, exists),
              (std::vector<std::string>{
                  "ConfigSample.zqf: row \"one\", column \"Bogus\": ConfigSample has no such column; the cell is not read",
                  "ConfigSample.zqf: row \"one\", column \"\": ConfigSample has no such column; the cell is not read",
                  "ConfigSample row \"two\", column \"Tag\": names the constant \"V|gone|Int\", which is no row of "
                  "ConfigVal",
                  "ConfigSample row \"three\", column \"Text\": names the constant \"V|lost|Int\", which is no row "
                  "of ConfigVal",
                  "ConfigSample row \"three\", column \"Text\": names the constant \"V|missing|Int\", which is no "
                  "row of ConfigVal",
                  "ConfigSample row \"three\", column \"Tag\": names the constant \"V|far|Int\", which is no row of "
                  "ConfigVal",
              }));
}

}  // namespace
