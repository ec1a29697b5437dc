// Table files that parse but are wrong: each is refused with one error that says what is wrong and
// where (file, row, column), instead of loading silently or blaming a constant reference.
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "SampleTables.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"

namespace {

// One refused table: a description that also serves as the test's name, the full text of the file,
// and the pieces of text that must all occur in the error message.
struct FaultCase {
    const char* what;
    std::string file;
    std::vector<std::string> fragments;
};
// GoogleTest finds this function by its name and the argument's type, and uses it to show the
// description when a case fails.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

std::string Rows(const std::string& rows) {
    return data_test::TableText("ConfigSample", rows);
}

// Apart from the cases with missing members, a case has one wrong spot in an otherwise good table,
// so the message can be checked for the exact row and column. In the first, the key "r1" comes
// twice with different ID cells, which shows that the key and not the ID is tested. "1.5" in an
// int column is refused, not cut to 1. Inside a composite cell a quoted 2 is refused too, with a
// hint to drop the quotes.
const FaultCase kFaults[] = {
    {"row key twice",
     Rows(R"("r1": {"ID": "a"}, "r2": {"ID": "b"}, "r1": {"ID": "c"})"),
     {"ConfigSample.zqf", "row \"r1\"", "duplicate row key \"r1\""}},
    {"no Datas",
     R"({"ConfigName": "ConfigSample", "Heads": ["ID"], "Comments": {}})",
     {"ConfigSample.zqf", "no \"Datas\" member"}},
    {"no Heads",
     R"({"ConfigName": "ConfigSample", "Comments": {}, "Datas": {}})",
     {"ConfigSample.zqf", "no \"Heads\" member"}},
    {"neither Heads nor Datas", "{}", {"ConfigSample.zqf", "no \"Heads\" and no \"Datas\" member"}},
    {"letters in an int column",
     Rows(R"("r1": {"ID": "r1", "Plain": "abc"})"),
     {"ConfigSample.zqf", "row \"r1\"", "column \"Plain\"", "\"abc\" is not an integer"}},
    {"a decimal in an int column",
     Rows(R"("r1": {"ID": "r1", "Plain": "1.5"})"),
     {"row \"r1\"", "column \"Plain\"", "\"1.5\" is not an integer"}},
    {"letters in a float column",
     Rows(R"("r1": {"ID": "r1", "Ratio": "fast"})"),
     {"ConfigSample.zqf", "row \"r1\"", "column \"Ratio\"", "\"fast\" is not a number"}},
    {"a digit in a bool column",
     Rows(R"("r1": {"ID": "r1", "Flag": "1"})"),
     {"ConfigSample.zqf", "row \"r1\"", "column \"Flag\"", "\"1\" is not a boolean"}},
    {"letters in a config integer column",
     Rows(R"("r1": {"ID": "r1", "Cost": "abc"})"),
     {"row \"r1\"", "column \"Cost\"", "\"abc\" is not an integer"}},
    {"a quoted number inside a composite cell",
     Rows(R"("r1": {"ID": "r1", "Costs": "[1, \"2\"]"})"),
     {"row \"r1\"", "column \"Costs\"", "\"2\" is not an integer", "without quotes"}},
};

class RefusedTable : public data_test::DataFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The good constants table is put beside the wrong one, so the only refusal can come from
        // ConfigSample.
        folder.CopyFixtureTable("ConfigVal");
        folder.WriteTable("ConfigSample", GetParam().file);
        folder.Use();
    }
    data_test::TempDataFolder folder;
};

TEST_P(RefusedTable, WithAnErrorSayingWhatAndWhere) {
    // Stays empty if nothing is thrown, which the ASSERT below reports. Only DataError is caught,
    // so an exception of another type fails the test as well.
    std::string message;
    try {
        ConfigManager::Instance().GetConfig<ConfigSample>();
    } catch (const DataError& e) {
        message = e.what();
    }
    ASSERT_FALSE(message.empty()) << "the table should be refused";
    for (const std::string& f : GetParam().fragments)
        EXPECT_NE(message.find(f), std::string::npos) << f << " in: " << message;
    // A cell that is not a number might be tried as a constant reference next; the message has to
    // speak of the bad value, not of a malformed reference.
    EXPECT_EQ(message.find("a constant reference needs"), std::string::npos) << message;
    // A refused table must not stay registered, or a later lookup could get a half-filled one.
    EXPECT_FALSE(ConfigManager::Instance().IsRegistered("ConfigSample"));
}

// The descriptions contain spaces, which GoogleTest does not accept in test names, so CaseName
// converts them. The resulting names must also differ from one another.
INSTANTIATE_TEST_SUITE_P(Files, RefusedTable, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

class TypedColumns : public data_test::DataFixture {};

// What the refusals must not catch: constant references, with or without "V|".
TEST_F(TypedColumns, ReferencesStillLoad) {
    data_test::TempDataFolder folder;
    folder.CopyFixtureTable("ConfigVal");
    // Plain has the prefix and Ratio does not, yet both resolve to the constant 5, and the integer
    // is converted for the float column. In Costs the quotes are allowed because they hold a
    // reference and not a number.
    folder.WriteTable("ConfigSample", Rows(R"("r1": {"ID": "r1", "Plain": "V|a|Int", "Ratio": "a|Int",
                                                    "Flag": "False", "Costs": "[1, \"V|a|Int\"]"},
                                             "r2": {"ID": "r2", "Plain": "4"}, "r3": {"ID": "r3"})"));
    folder.Use();
    auto* table = ConfigManager::Instance().GetConfig<ConfigSample>();
    // The row r3, which has nothing but its ID, counts as well: absent columns are no reason to
    // refuse a table.
    ASSERT_EQ(table->GetAllItems().size(), 3u);
    EXPECT_EQ(table->GetItem("r1")->Plain, 5);
    EXPECT_FLOAT_EQ(table->GetItem("r1")->Ratio, 5);
    ASSERT_EQ(table->GetItem("r1")->Costs.size(), 2u);
    EXPECT_EQ(table->GetItem("r1")->Costs[1]->Value(), 5);
    EXPECT_EQ(table->GetItem("r2")->Plain, 4);
}

}  // namespace
