#pragma once
// A canonical text of any value held in a row field or a cell value type, walked through the field
// registry: config values by their value, texts quoted, colours as #RRGGBBAA, vectors as (x,y,...),
// records as {Field:value,...} in registered order, arrays as [a,b], none as null. Tests compare it
// with the reading they expect, so a wrong field, element or default shows in one string.
#include <any>
#include <string>

class TypeDesc;

namespace data_tables_test {

std::string Dump(const std::any& value, const TypeDesc& type);
// The value of a registered field of a registered object.
std::string DumpField(const void* object, const TypeDesc& type, const std::string& field);

}  // namespace data_tables_test
