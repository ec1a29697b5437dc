#pragma once
// The tables whose row classes these tests cover, with the own column count of each row class.
#include <string>
#include <vector>

class TypeDesc;

namespace data_tables_test {

struct RowTable {
    std::string table;  // "ConfigUnit"
    std::string row;    // "ItemConfigUnit"
    int ownColumns;     // columns of the row class itself, before the shared ID, Name, Desc, Quote
    bool shipsDefault;  // lookups of unknown ids need the shipped file's "default" row
    const TypeDesc* (*registerTable)();
};

const std::vector<RowTable>& RowTables();

}  // namespace data_tables_test
