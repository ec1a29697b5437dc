// Every row class of the unit, weapon, effect, global-settings and small tables: its columns as the
// file format lists them, and a fixture row filling every column that reads back as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "support/CellText.h"
#include "support/ColumnSamples.h"
#include "data_tables/CoveredTables.h"
#include "support/TableCases.h"
#include "support/WorldFixture.h"

namespace data_tables_test {
namespace {

using namespace testing_support;

// Every test here runs once for each entry of Tables(), with the table, its row class and the
// expected column count taken from the parameter.
class RowColumns : public WorldFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(m_data.str());
        // Registration comes before the lookup, because Find can only return a row class the
        // registry already knows.
        GetParam().registerTable();
        m_row = FieldRegistry::Get().Find(GetParam().row);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can
        // dereference m_row without checking it.
        ASSERT_NE(m_row, nullptr) << GetParam().row << " is not registered";
    }
    // Loads the table from a file holding the given rows and returns the row of that key.
    std::shared_ptr<ItemConfigBase> Load(const platform::JsonNode& datas, const std::string& key) {
        // The file must be written before the manager is asked for the table, or the fixture rows
        // would not be there to load.
        WriteTable(m_data.str(), GetParam().table, datas);
        return ConfigManager::Instance().GetConfig(GetParam().table)->GetItemBase(key);
    }
    std::string Read(const std::shared_ptr<ItemConfigBase>& row, const MemberDesc& field) {
        // The row is held through its base class. RefOf supplies the address together with the
        // type description, which lets a column of the derived row class be read by name.
        ObjectRef ref = FieldRegistry::Get().RefOf(row.get());
        return FieldText(ref.ptr, *ref.type, field.name);
    }

    TempDir m_data;
    // Points at the registry's description of the row class; the fixture does not own it.
    const TypeDesc* m_row = nullptr;
};

TEST_P(RowColumns, HasItsOwnColumnsThenTheSharedOnes) {
    const TableCase& t = GetParam();
    EXPECT_EQ(static_cast<int>(OwnFields(*m_row).size()), t.ownColumns);
    std::vector<std::string> tail;
    auto all = m_row->Fields();
    // This must stop the test on a mismatch: with fewer than five fields, the unsigned subtraction
    // below would wrap around. A class with 12 own columns must list 17 fields, and the loop then
    // takes indices 12 to 16.
    ASSERT_EQ(all.size(), OwnFields(*m_row).size() + 5);
    for (std::size_t i = all.size() - 5; i < all.size(); ++i) tail.push_back(all[i]->name);
    // Comparing vectors checks the order as well as the names, so the shared fields must come last
    // and in exactly this sequence.
    EXPECT_EQ(tail, (std::vector<std::string>{"ID", "__UnknownFields", "Name", "Desc", "Quote"}));
    // A column type without a sample is reported here by row and column name, since the fixture
    // row below needs a sample cell for each own column.
    for (const MemberDesc* m : OwnFields(*m_row))
        EXPECT_NE(FindSample(m->typeName), nullptr)
            << t.row << "." << m->name << " has the untested type " << m->typeName;
}

TEST_P(RowColumns, FixtureRowFillingEveryColumnReadsBack) {
    platform::JsonNode row = SharedCells("fixture_row");
    // The cell text and the expected reading are both looked up by the column's type name, so a
    // new column of a known type is covered without changing this test.
    for (const MemberDesc* m : OwnFields(*m_row)) row.Set(m->name, SampleCell(m->typeName));
    platform::JsonNode datas = platform::JsonNode::Object();
    datas.Set("fixture_row", row);

    auto loaded = Load(datas, "fixture_row");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(loaded->ID, "fixture_row");
    // The expected text is looked up under a key made of the row id and the column name, here
    // "Rows|fixture_row_Name".
    EXPECT_EQ(loaded->Name, TranslatedString::Get("Rows|fixture_row_Name"));
    EXPECT_EQ(loaded->Quote, TranslatedString::Get("Rows|fixture_row_Quote"));
    for (const MemberDesc* m : OwnFields(*m_row))
        EXPECT_EQ(Read(loaded, *m), SampleReading(m->typeName)) << GetParam().row << "." << m->name;
}

TEST_P(RowColumns, RowWithoutItsColumnsGetsTheEmptyCellValues) {
    platform::JsonNode datas = platform::JsonNode::Object();
    // Only the shared cells are written, so each own column is absent from the row rather than
    // present and empty.
    datas.Set("bare_row", SharedCells("bare_row"));
    auto loaded = Load(datas, "bare_row");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Errors(), 0);
    for (const MemberDesc* m : OwnFields(*m_row))
        EXPECT_EQ(Read(loaded, *m), MissingReading(m->typeName)) << GetParam().row << "." << m->name;
}

TEST_P(RowColumns, MisspelledColumnNamesAreIgnored) {
    platform::JsonNode row = SharedCells("row_a");
    // The extra cell must neither stop the row from loading nor count as an error.
    row.Set("NoSuchColumnAnywhere", "1");
    platform::JsonNode datas = platform::JsonNode::Object();
    datas.Set("row_a", row);
    EXPECT_NE(Load(datas, "row_a"), nullptr);
    EXPECT_EQ(Errors(), 0);
}

// Stored files name these columns with their old misspellings; a corrected name would drop the cells.
struct SpellingCase {
    const char* row;
    const char* column;  // as stored
    const char* type;
    const char* corrected;  // the spelling that must not replace it
};
class HistoricSpelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(HistoricSpelling, IsTheColumnName) {
    const SpellingCase& c = GetParam();
    // The row class can be found only once its table is registered, so the table owning it is
    // looked up by row name first.
    for (const TableCase& t : Tables())
        if (t.row == c.row) t.registerTable();
    const TypeDesc* row = FieldRegistry::Get().Find(c.row);
    ASSERT_NE(row, nullptr);
    const MemberDesc* field = row->FindField(c.column);
    ASSERT_NE(field, nullptr) << c.row << " lacks " << c.column;
    EXPECT_EQ(field->typeName, c.type);
    // The corrected spelling must be absent altogether; having both names side by side fails too.
    EXPECT_EQ(row->FindField(c.corrected), nullptr);
}

// The column name alone serves as the case name, and googletest needs unique names, so a column
// can be listed only once even for different row classes.
INSTANTIATE_TEST_SUITE_P(
    Columns, HistoricSpelling,
    ::testing::Values(
        SpellingCase{"ItemConfigGlobalSetting", "CardMoveAnimationDuraion", "MyFloat",
                     "CardMoveAnimationDuration"},
        SpellingCase{"ItemConfigGlobalSetting", "CardExhaustMoveDuraion", "MyFloat",
                     "CardExhaustMoveDuration"},
        SpellingCase{"ItemConfigGlobalSetting", "DamageNumberBarSecondTweenDuraion", "RandomFloat",
                     "DamageNumberBarSecondTweenDuration"},
        SpellingCase{"ItemConfigGlobalSetting", "TransitionFadeInDuraion", "MyFloat",
                     "TransitionFadeInDuration"},
        SpellingCase{"ItemConfigGlobalSetting", "TransitionDuraion", "MyFloat", "TransitionDuration"},
        SpellingCase{"ItemConfigGlobalSetting", "TriggerBuffIconDuraion", "MyFloat",
                     "TriggerBuffIconDuration"},
        SpellingCase{"ItemConfigGlobalSetting", "BGMCrossFadeDuraion", "MyFloat", "BGMCrossFadeDuration"},
        SpellingCase{"ItemConfigUnit", "IsObsolutelyImpassable", "MyBool", "IsAbsolutelyImpassable"}),
    [](const ::testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.column); });

// The table name becomes the case name, so Tables() must not hold the same table twice.
INSTANTIATE_TEST_SUITE_P(Tables, RowColumns, ::testing::ValuesIn(Tables()),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.table; });

}  // namespace
}  // namespace data_tables_test
