#pragma once
// One sample cell per column type and the reading it must give, for fixture rows that fill every
// column of a row class.
#include <string>

namespace data_tables_test {

struct ColumnSample {
    const char* type;       // registry type name of the column ("MyInt", "SFXPlayer")
    const char* element;    // the value as JSON inside a composite cell
    const char* reading;    // Dump() of the converted element
    const char* emptyRead;  // Dump() of the field when its cell is missing from the row
};

// The sample of a column type name; an array type "X[]" uses X's element twice. Null for a type
// without a sample.
const ColumnSample* FindSample(const std::string& type);
// The cell text a table file holds for a column of that type, and the reading it gives.
std::string SampleCell(const std::string& type);
std::string SampleReading(const std::string& type);
std::string EmptyReading(const std::string& type);

}  // namespace data_tables_test
