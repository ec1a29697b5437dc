#pragma once
// One canonical text for any value a row field or a cell value type holds, walked through the field
// registry, so a test compares a whole converted cell with one expected string: config values by
// value, texts quoted, translated strings "T:Cat|Key", media paths "I:", "A:", "V:" and their path,
// colours #RRGGBBAA, vectors and rectangles (x,y,...), records {Field:value,...} in registered
// order, arrays [a,b], none as null. A wrong field, element or default shows in one string.
#include <any>
#include <string>

class TypeDesc;

namespace testing_support {

std::string CellText(const std::any& value, const TypeDesc& type);
// The text of a registered field of an object of a registered class.
std::string FieldText(const void* object, const TypeDesc& type, const std::string& field);

}  // namespace testing_support
