#pragma once
// One sample cell per column type of every table and the reading it must give, for fixture rows
// that fill every column of a row class.
#include <string>

namespace testing_support {

struct ColumnSample {
    const char* type;     // registry type name of the column ("MyInt", "SFXPlayer")
    const char* element;  // the value as JSON inside a composite cell
    const char* reading;  // CellText() of the converted element
    const char* missing;  // CellText() of the field when its cell is missing from the row
};

// The sample of a column type name; an array type "X[]" uses X's element twice. Null for a type
// without a sample.
const ColumnSample* FindSample(const std::string& type);
// The cell text a table file holds for a column of that type (a top-level text cell loses the
// quotes of its JSON string), the reading it gives, and the reading of an omitted cell.
std::string SampleCell(const std::string& type);
std::string SampleReading(const std::string& type);
std::string MissingReading(const std::string& type);

}  // namespace testing_support
