#pragma once
// Every table whose row class the tests cover, with the own column count and parent of each row
// class, and the helpers that write a table file of fixture rows for one of them.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/json/JsonNode.h"

class TypeDesc;
struct MemberDesc;

namespace testing_support {

// The header a table is declared in, which is also the folder of tests that covers it.
enum class TableGroup { Small, SettingsAndEffects, UnitsAndWeapons, Battle, Cards, StarMap, Presentation };

struct TableCase {
    std::string table;   // "ConfigCard"
    std::string row;     // "ItemConfigCard"
    int ownColumns;      // columns of the row class itself, before the inherited ones
    std::string parent;  // "ItemConfigBase", or "ItemConfigBuff" for world enhancements
    bool shipsDefault;   // lookups of unknown ids need the shipped file's "default" row
    TableGroup group;
    const TypeDesc* (*registerTable)();
};

const std::vector<TableCase>& TableCases();
std::vector<TableCase> TableCasesOf(std::initializer_list<TableGroup> groups);
// The case of a table name; null when none.
const TableCase* FindTableCase(const std::string& table);

// The fields a row class declares itself, without inherited ones.
std::vector<const MemberDesc*> OwnFields(const TypeDesc& row);
// A row holding only the shared cells: its ID and "Rows|<id>_Name", "_Desc" and "_Quote" texts.
platform::JsonNode SharedCells(const std::string& id);
// Writes <dataDir>/Config/<table>.zqf holding these rows under "Datas".
void WriteTable(const std::string& dataDir, const std::string& table, const platform::JsonNode& datas);

}  // namespace testing_support
