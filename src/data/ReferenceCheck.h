#pragma once
// The check of a data folder at start-up: every table is read (a table that cannot be read ends the
// start-up like a start-up table), and every column that names rows of another table must name rows
// that exist. Each broken reference is one error line with the table, row, column and missing id.
#include <functional>
#include <string>
#include <vector>

#include "platform/json/JsonNode.h"

namespace ReferenceCheck {

// How a cell names rows: one id, a list of ids, the first element of the cell or of each entry, or
// the ids listed in the second element of each entry ([["tag", [ids]], ...]).
// Cells of some types always name rows and are found by their type: a sound ([id, how] or id), a
// list of sounds, a list of effects (ids or [selector, filter, effect]), a buff's event triggers and
// its stack reductions by event (a phase event names its phase after a "|").
enum class Shape { Id, Ids, First, FirstOfEach, IdsOfEachSecond, Sound, Sounds, Effects, EventTriggers, EventReductions };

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

// Whether a table has a row of that id.
using IdExists = std::function<bool(const std::string& table, const std::string& id)>;

// The faults of one table file that its read lets pass: a "ConfigName" that is not the table's, a
// column the row class lacks (once per column), a constant reference naming no constant, and every
// cell id naming no row of its column's target table.
std::vector<std::string> ProblemsOfRows(const std::string& table, const std::string& path,
                                        const platform::JsonNode& file, const IdExists& exists);

// ProblemsOfRows of every table read, against the rows read, in table and file order.
std::vector<std::string> BrokenReferences();

// The start-up check: ReadAllTables, then every broken reference logged as an error line.
void Run();

}  // namespace ReferenceCheck
