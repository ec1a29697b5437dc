#pragma once
// One sample per column type of the battle, card, star-map and presentation tables: the value as
// JSON inside a composite cell, the text it reads back as, and the text of a column whose cell is
// missing from the row.
#include <string>

namespace data_columns_test {

struct Sample {
    const char* type;
    const char* element;
    const char* reading;
    const char* missing;
};

// The sample of a registry type name; "X[]" uses X's sample twice. Null when the type has none.
const Sample* FindSample(const std::string& type);
// The cell text a table file holds for a column of that type (a top-level text cell loses the
// quotes of its JSON string), the reading it gives, and the reading of an omitted cell.
std::string CellOf(const std::string& type);
std::string ReadingOf(const std::string& type);
std::string MissingReadingOf(const std::string& type);

}  // namespace data_columns_test
