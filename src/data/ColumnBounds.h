#pragma once
// Bounds of the number columns that build objects or drive loops (health, sight, limits, slots) and
// of the costs a path search adds up. Applied to a table's rows as they are read: a value under a
// refusing bound is a bad cell (a DataError naming the file, row and column); any other value out of
// bounds is brought inside them with one warning naming the row and column.
#include <string>
#include <vector>

class IConfigBase;
class ItemConfigBase;

namespace ColumnBounds {

struct Bound {
    const char* table;
    const char* column;
    double min;
    double max;
    bool refuseBelowMin;  // a value under min is refused instead of raised to it
};

const std::vector<Bound>& Bounds();

// Checks the rows (and the default row) of a table just read from `path`.
void Apply(IConfigBase& table, const std::string& path);
// The same for one row of a table whose rows are read when first asked for.
void ApplyToRow(ItemConfigBase& row, const std::string& table, const std::string& path);

}  // namespace ColumnBounds
