#pragma once
// What the table editor asks of a registered type beyond its members: the fields of a row class in
// the order a reader expects (inherited first), the shape of a cell value, whether a value can be
// edited as cell text, and the row class of a table.
#include <string>
#include <string_view>
#include <vector>

class TypeDesc;
struct MemberDesc;

namespace field_metadata {

// How a cell of the type is written and edited.
enum class ValueShape {
    Other,
    Text,
    Int,
    Float,
    Bool,
    ConfigValue,  // MyInt, MyFloat, MyBool, MyString: a plain value or a constant reference
    TernaryBool,
    TranslatedString,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Quaternion,
    Rect,
    RectOffset,
    Matrix,
    ImagePath,
    AudioPath,
    SFXPlayer,
    Array,
};

ValueShape ShapeOf(const TypeDesc& type);
// 2, 3 or 4 for vector shapes, 0 otherwise.
int VectorSize(ValueShape shape);
// The type is read from a cell by a creation operation of its own.
bool HasCreate(const TypeDesc& type);
// "Int", "Float", "Bool" or "String": the constants-table column for a config value type.
std::string ConfigValueColumn(const TypeDesc& type);
// Scalars, texts, the known cell shapes, types created from a cell, and arrays of editable elements.
bool IsEditable(const TypeDesc& type);

// Fields whose name starts with "__" are never read from a table file.
bool IsHiddenField(const MemberDesc& member);
// The fields of a class: the root base class's first, each class's in declared order; with
// skipHidden the "__" fields are left out.
std::vector<const MemberDesc*> FieldsBaseFirst(const TypeDesc& type, bool skipHidden);
// The row class of a table: "Item" followed by the table name; null when none is registered.
const TypeDesc* RowTypeOfTable(std::string_view tableName);

}  // namespace field_metadata
