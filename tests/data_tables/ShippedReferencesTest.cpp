// The reference check and the column bounds on the shipped data: every table reads, every cell
// that names rows of another table names rows that exist, and every listed column is a column of
// its table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/ColumnBounds.h"
#include "data/ConfigManager.h"
#include "data/ReferenceCheck.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "support/WorldFixture.h"

namespace {

const std::string kShippedData = std::string(GAME_SOURCE_DIR) + "/gamedata/Data";

// The row class of a table, found by the table's name as the loader finds it.
const TypeDesc* RowTypeOf(const std::string& table) {
    ConfigManager::Instance();  // registers the cell conversion and the table classes
    const TypeDesc* desc = FieldRegistry::Get().Find(table);
    if (!desc || !desc->newObject) return nullptr;
    auto created = desc->NewShared<IConfigBase>();
    return created ? created->ItemConfigType() : nullptr;
}

class ShippedReferences : public testing_support::WorldFixture {};

// No mod is ever loaded (the workshop lists none), so the shipped folder is the whole of the data.
TEST_F(ShippedReferences, EveryShippedTableReadsAndNamesOnlyRowsThatExist) {
    platform::Application::SetDataPath(kShippedData);
    ASSERT_NO_THROW(ReferenceCheck::ReadAllTables());
    EXPECT_EQ(ReferenceCheck::BrokenReferences(), std::vector<std::string>{});
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST(ReferenceColumns, AreColumnsOfTheirTablesAndNameTables) {
    for (const ReferenceCheck::Column& c : ReferenceCheck::Columns()) {
        const TypeDesc* row = RowTypeOf(c.table);
        ASSERT_NE(row, nullptr) << c.table;
        EXPECT_NE(row->FindField(c.column), nullptr) << c.table << "." << c.column;
        EXPECT_NE(RowTypeOf(c.target), nullptr) << c.table << "." << c.column << " -> " << c.target;
    }
    for (const ColumnBounds::Bound& b : ColumnBounds::Bounds()) {
        const TypeDesc* row = RowTypeOf(b.table);
        ASSERT_NE(row, nullptr) << b.table;
        EXPECT_NE(row->FindField(b.column), nullptr) << b.table << "." << b.column;
    }
}

}  // namespace
