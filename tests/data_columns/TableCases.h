#pragma once
// The battle, card, star-map and presentation tables with the own column count and the parent of
// each row class, as the file format gives them.
#include <string>
#include <vector>

class TypeDesc;

namespace data_columns_test {

struct TableCase {
    std::string table;   // "ConfigCard"
    std::string row;     // "ItemConfigCard"
    int ownColumns;      // columns of the row class itself
    std::string parent;  // "ItemConfigBase", or "ItemConfigBuff" for world enhancements
    const TypeDesc* (*registerTable)();
};

const std::vector<TableCase>& TableCases();

}  // namespace data_columns_test
