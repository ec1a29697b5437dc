// The row classes of the battle, card, star-map and presentation tables: registered by name with
// their columns in file-format order, a fixture row filling every column reads back as written,
// and the shipped files of these tables load cleanly with "Heads" naming the columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "support/CellText.h"
#include "support/ColumnSamples.h"
#include "support/TableCases.h"
#include "support/WorldFixture.h"

namespace data_columns_test {
namespace {

using namespace testing_support;

// The battle, card, star-map and presentation tables.
std::vector<TableCase> Tables() {
    return TableCasesOf(
        {TableGroup::Battle, TableGroup::Cards, TableGroup::StarMap, TableGroup::Presentation});
}

// The order matters as well as the names: the registration test compares the tail of each row's
// field list with this one.
const std::vector<std::string> kShared = {"ID", "__UnknownFields", "Name", "Desc", "Quote"};

// Matches by exact name, so a column that merely begins with "Name" still counts as a table's own.
bool IsShared(const std::string& name) {
    for (const std::string& s : kShared)
        if (s == name) return true;
    return false;
}

std::vector<std::string> Names(const std::vector<const MemberDesc*>& fields) {
    std::vector<std::string> out;
    for (const MemberDesc* m : fields) out.push_back(m->name);
    return out;
}

// Every column a file row can fill: own and inherited ones, without ID, Name, Desc and Quote.
std::vector<const MemberDesc*> FileColumns(const TypeDesc& type) {
    // Keeps the order of Fields(). For a derived row class the parent's columns are included,
    // since Fields() covers them too.
    std::vector<const MemberDesc*> out;
    for (const MemberDesc* m : type.Fields())
        if (!IsShared(m->name)) out.push_back(m);
    return out;
}

// Starts from the shared cells for this id and adds one sample cell per remaining column, chosen
// by the column's type name. Two columns of the same type therefore hold the same value, so a swap
// between them would not show in the readings.
platform::JsonNode FullRow(const TypeDesc& type, const std::string& id) {
    platform::JsonNode row = SharedCells(id);
    for (const MemberDesc* m : FileColumns(type)) row.Set(m->name, SampleCell(m->typeName));
    return row;
}

// The registry resolves the row object to its pointer and type through the base pointer, so the
// field is then looked up by name on the type the registry reports.
std::string Read(const std::shared_ptr<ItemConfigBase>& row, const MemberDesc& field) {
    ObjectRef ref = FieldRegistry::Get().RefOf(row.get());
    return FieldText(ref.ptr, *ref.type, field.name);
}

// gtest accepts only letters, digits and underscores in these names and wants them unique within a
// suite; table names meet both.
std::string CaseName(const ::testing::TestParamInfo<TableCase>& info) {
    return info.param.table;
}

// --- registration and column counts ---------------------------------------------------------------

class TableRegistration : public ::testing::TestWithParam<TableCase> {};

// Checks three things in turn: that both classes can be found by name, that a table made from its
// description reports the same row description, and that the row's columns have the expected
// number and order.
TEST_P(TableRegistration, RowAndTableAreFoundByNameWithTheirColumnCount) {
    const TableCase& c = GetParam();
    // Looked up by name only: the classes must have registered themselves at start-up.
    const TypeDesc* row = FieldRegistry::Get().Find(c.row);
    const TypeDesc* table = FieldRegistry::Get().Find(c.table);
    ASSERT_NE(row, nullptr) << c.row << " is not registered";
    ASSERT_NE(table, nullptr) << c.table << " is not registered";
    auto made = table->New<IConfigBase>();
    ASSERT_NE(made, nullptr);
    // Compares the pointers, so the table must refer to the very description the registry holds
    // and not to an equal one.
    EXPECT_EQ(made->ItemConfigType(), row);

    EXPECT_EQ(static_cast<int>(OwnFields(*row).size()), c.ownColumns);
    // A fatal check, because the lines below read the parent through this pointer.
    ASSERT_NE(row->base, nullptr);
    EXPECT_EQ(row->base->name, c.parent);
    // Own columns, then the parent's (for world enhancements all buff columns), then the shared ones.
    std::vector<std::string> expected = Names(OwnFields(*row));
    // The parent's Fields() already holds everything it inherits, so one step up is enough however
    // deep the chain is.
    for (const std::string& n : Names(row->base->Fields())) expected.push_back(n);
    EXPECT_EQ(Names(row->Fields()), expected);
    std::vector<std::string> all = Names(row->Fields());
    // Fatal as well: the iterator arithmetic below needs at least five names. The 5 there is the
    // size of kShared written out, so both have to change together.
    ASSERT_GE(all.size(), kShared.size());
    EXPECT_EQ(std::vector<std::string>(all.end() - 5, all.end()), kShared);
    // Fails here, with the column's name, when a table gains a column type that has no sample; the
    // fixture row tests below depend on those samples.
    for (const MemberDesc* m : FileColumns(*row))
        EXPECT_NE(FindSample(m->typeName), nullptr)
            << c.row << "." << m->name << ": no sample for " << m->typeName;
}

INSTANTIATE_TEST_SUITE_P(Tables, TableRegistration, ::testing::ValuesIn(Tables()), CaseName);

// Spells out the one case with a longer chain: ItemConfigWorldEnhancement extends ItemConfigBuff,
// so its own names come first and the complete buff list follows.
TEST(WorldEnhancementColumns, AreItsOwnFiveThenEveryBuffColumn) {
    const TypeDesc* we = FieldRegistry::Get().Of<ItemConfigWorldEnhancement>();
    const TypeDesc* buff = FieldRegistry::Get().Of<ItemConfigBuff>();
    std::vector<std::string> expected = {"IsSilentlyCleared", "PlayerIconFrame", "OpponentIconFrame",
                                         "TargetSelector", "TargetFilter"};
    for (const std::string& n : Names(buff->Fields())) expected.push_back(n);
    EXPECT_EQ(Names(we->Fields()), expected);
    // FileColumns drops the five shared names, which leaves 5 own and 38 buff columns, 43 in all.
    EXPECT_EQ(FileColumns(*we).size(), 5u + 38u);
}

// --- fixture rows ---------------------------------------------------------------------------------

class TableRows : public WorldFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    // The base set-up runs first, so the path set here is the one in force when the test loads its
    // table. A fatal failure in SetUp makes gtest skip the test body, which is why the tests can
    // dereference m_row unchecked.
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(m_data.str());
        GetParam().registerTable();
        m_row = FieldRegistry::Get().Find(GetParam().row);
        ASSERT_NE(m_row, nullptr);
    }
    // The file has to be written before GetConfig asks for the table, since that call is what
    // brings the rows in. A key without a row is left for the caller to check.
    std::shared_ptr<ItemConfigBase> Load(const platform::JsonNode& datas, const std::string& key) {
        WriteTable(m_data.str(), GetParam().table, datas);
        return ConfigManager::Instance().GetConfig(GetParam().table)->GetItemBase(key);
    }

    // gtest builds a new fixture object for each test, so every table is written into a folder of
    // its own.
    TempDir m_data;
    const TypeDesc* m_row = nullptr;
};

// A full round trip: sample cells go into a table file, the manager loads it, and each field is
// read back through the registry and compared with the reading for its type.
TEST_P(TableRows, FixtureRowFillingEveryColumnReadsBackEqual) {
    platform::JsonNode datas = platform::JsonNode::Object();
    datas.Set("row_full", FullRow(*m_row, "row_full"));
    auto loaded = Load(datas, "row_full");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(loaded->ID, "row_full");
    // The shared texts are compared with translation keys built from the row's id, here
    // "Rows|row_full_Name", so SharedCells has to use the same pattern.
    EXPECT_EQ(loaded->Name, TranslatedString::Get("Rows|row_full_Name"));
    EXPECT_EQ(loaded->Desc, TranslatedString::Get("Rows|row_full_Desc"));
    EXPECT_EQ(loaded->Quote, TranslatedString::Get("Rows|row_full_Quote"));
    for (const MemberDesc* m : FileColumns(*m_row))
        EXPECT_EQ(Read(loaded, *m), SampleReading(m->typeName)) << GetParam().row << "." << m->name;
}

// The row carries shared cells only. Each other column must then show the missing reading of its
// type, such as 0 for a number or [] for an array, and its absence must not count as an error.
TEST_P(TableRows, OmittedColumnsHoldTheirEmptyCellValues) {
    platform::JsonNode datas = platform::JsonNode::Object();
    datas.Set("row_bare", SharedCells("row_bare"));
    auto loaded = Load(datas, "row_bare");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Errors(), 0);
    for (const MemberDesc* m : FileColumns(*m_row))
        EXPECT_EQ(Read(loaded, *m), MissingReading(m->typeName)) << GetParam().row << "." << m->name;
}

INSTANTIATE_TEST_SUITE_P(Tables, TableRows, ::testing::ValuesIn(Tables()), CaseName);

// A clean world whose data folder is a temporary one.
class DataFolder : public WorldFixture {
protected:
    // Unlike TableRows, this registers no table, so its tests fetch their tables by class or by
    // name alone.
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(m_data.str());
    }
    TempDir m_data;
};

// The row is filled from the buff's description but stored in the world enhancement table.
// Inherited columns must read as samples, while the five columns declared by the derived class
// fall back to their missing readings.
TEST_F(DataFolder, WorldEnhancementRowWithOnlyBuffColumnsLoadsAndLeavesItsOwnEmpty) {
    const TypeDesc* buff = FieldRegistry::Get().Of<ItemConfigBuff>();
    const TypeDesc* we = FieldRegistry::Get().Of<ItemConfigWorldEnhancement>();
    platform::JsonNode datas = platform::JsonNode::Object();
    datas.Set("we_buff_only", FullRow(*buff, "we_buff_only"));
    WriteTable(m_data.str(), "ConfigWorldEnhancement", datas);

    auto row = ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem("we_buff_only");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Errors(), 0);
    for (const MemberDesc* m : FileColumns(*buff))
        EXPECT_EQ(Read(row, *m), SampleReading(m->typeName)) << m->name;
    // OwnFields leaves the inherited columns out; with FileColumns the buff columns filled above
    // would be expected to be empty.
    for (const MemberDesc* m : OwnFields(*we))
        EXPECT_EQ(Read(row, *m), MissingReading(m->typeName)) << m->name;
}

// --- start-up tables through the resumable load ----------------------------------------------------

class StartUpTables : public WorldFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(m_data.str());
    }
    TempDir m_data;
};

// The same round trip as for the fixture rows, but through LoadConfigAsync, with frames run by the
// test until the callback reports the end.
TEST_P(StartUpTables, LoadTheirRowsOverFramesThroughTheResumablePath) {
    const std::string table = GetParam();
    const TableCase* c = FindTableCase(table);
    ASSERT_NE(c, nullptr);
    // Registration comes before the lookup of the row class, whose description is needed to write
    // the file.
    c->registerTable();
    const TypeDesc* row = FieldRegistry::Get().Find(c->row);
    // More rows than one frame's block, so the load must span frames.
    platform::JsonNode datas = platform::JsonNode::Object();
    const int rows = 20;
    for (int i = 0; i < rows; ++i)
        datas.Set("row_" + std::to_string(i), FullRow(*row, "row_" + std::to_string(i)));
    WriteTable(m_data.str(), table, datas);

    bool done = false;
    ConfigManager::Instance().LoadConfigAsync(table, false, [&] { done = true; });
    // Directly after the call the table must not be registered yet, which shows that the work was
    // not simply done inside the call.
    EXPECT_FALSE(ConfigManager::Instance().IsRegistered(table));
    // An error also ends the wait, since a failed load may not reach its callback. The check of
    // done that follows tells the two endings apart.
    ASSERT_TRUE(RunUntil([&] { return done || Errors() > 0; }));
    ASSERT_TRUE(done);
    EXPECT_EQ(Errors(), 0);

    IConfigBase* loaded = ConfigManager::Instance().GetConfig(table);
    ASSERT_EQ(loaded->Count(), static_cast<std::size_t>(rows));
    // Ids run from row_0 to row_19, so this is the final row written and shows that the last
    // stretch of the load arrived. Changing the row count means changing this key.
    auto last = loaded->GetItemBase("row_19");
    ASSERT_NE(last, nullptr);
    for (const MemberDesc* m : FileColumns(*row))
        EXPECT_EQ(Read(last, *m), SampleReading(m->typeName)) << m->name;
}

INSTANTIATE_TEST_SUITE_P(Tables, StartUpTables, ::testing::Values("ConfigStructure", "ConfigAttachment"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// --- shipped files --------------------------------------------------------------------------------

std::string ShippedData() {
    // The directory macro is wrapped in std::string so that + joins the two parts instead of
    // trying to add two character pointers.
    return std::string(GAME_SOURCE_DIR) + "/gamedata/Data";
}

// Points the data path at the game's own files instead of a temporary folder; the tests on it only
// read tables and write none.
class ShippedTables : public WorldFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(ShippedData());
        GetParam().registerTable();
    }
};

// Loads a shipped table and compares its "Heads" with the registered columns, in order, so a
// column that was added, renamed or moved on one side only makes the test fail.
TEST_P(ShippedTables, LoadWithoutAnErrorLineAndHeadsNameTheRegisteredColumns) {
    const TableCase& c = GetParam();
    ASSERT_NE(ConfigManager::Instance().GetConfig(c.table), nullptr);
    EXPECT_EQ(Errors(), 0);

    std::vector<std::string> columns;
    // Names starting with "__", such as __UnknownFields, have no column in the file. ID, Name,
    // Desc and Quote do, so they stay and are expected after the row's own and inherited columns.
    for (const MemberDesc* m : FieldRegistry::Get().Find(c.row)->Fields())
        if (!m->name.starts_with("__")) columns.push_back(m->name);
    // Read only after GetConfig above has loaded the table, since at() needs an existing entry.
    const auto& file = ConfigManager::Instance().ConfigJSONDict.at(c.table);
    EXPECT_EQ(file->ConfigName(), c.table);
    auto heads = file->Heads();
    // Fatal, because the loop below dereferences the optional.
    ASSERT_TRUE(heads.has_value());
    std::vector<std::string> headNames;
    for (platform::JsonNode h : heads->Items()) headNames.push_back(h.Text());
    EXPECT_EQ(headNames, columns);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTables, ::testing::ValuesIn(Tables()), CaseName);

TEST_F(DataFolder, ShippedStartUpTablesLoadThroughTheResumablePath) {
    // Replaces the temporary folder that SetUp chose; nothing has been loaded at this point.
    platform::Application::SetDataPath(ShippedData());
    for (const char* table : {"ConfigStructure", "ConfigAttachment"}) {
        bool done = false;
        ConfigManager::Instance().LoadConfigAsync(table, false, [&] { done = true; });
        // Errors() is shared by both tables, so an error left by the first also ends the wait for
        // the second.
        ASSERT_TRUE(RunUntil([&] { return done || Errors() > 0; })) << table;
        EXPECT_TRUE(done) << table;
        EXPECT_TRUE(ConfigManager::Instance().IsRegistered(table)) << table;
    }
    EXPECT_EQ(Errors(), 0);
}

// An unknown key must give a row and no error. The key has to stay absent from the shipped table,
// or the test would pass without using the fallback.
TEST_F(DataFolder, ShippedKeywordTableFallsBackToItsDefaultRow) {
    platform::Application::SetDataPath(ShippedData());
    auto* keywords = ConfigManager::Instance().GetConfig<ConfigKeyword>();
    EXPECT_NE(keywords->GetItem("no_such_keyword"), nullptr);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace data_columns_test
