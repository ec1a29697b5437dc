#pragma once
// The check of a data folder at start-up: every table is read (a table that cannot be read ends the
// start-up like a start-up table), and every column that names rows of another table must name rows
// that exist. Each broken reference is one error line with the table, row, column and missing id.
#include <string>
#include <vector>

namespace ReferenceCheck {

// How a cell names rows: one id, a list of ids, the first element of the cell or of each entry, or
// the ids listed in the second element of each entry ([["tag", [ids]], ...]).
enum class Shape { Id, Ids, First, FirstOfEach, IdsOfEachSecond };

struct Column {
    const char* table;
    const char* column;
    const char* target;
    Shape shape;
};

// The reference columns of the game's tables.
const std::vector<Column>& Columns();

// Reads every table of ConfigManager::ConfigNames (and every effect row); a TableLoadError passes on.
void ReadAllTables();

// One line per cell id that names no row of its column's target table, in table and file order.
std::vector<std::string> BrokenReferences();

// The start-up check: ReadAllTables, then every broken reference logged as an error line.
void Run();

}  // namespace ReferenceCheck
