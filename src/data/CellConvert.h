#pragma once
// The one cell converter: turns a table cell (a text), an element of a composite cell (a parsed
// node) or any other value into a value of a field's type. These are the conversion helpers of
// Util (MyChangeType, GetArrayElementType, Float2Int, HexToColor); Util forwards to them.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "platform/engine/Math.h"

class MyBool;
class MyFloat;
class MyInt;
class MyString;

class CellConvert {
public:
    // The value converted to `type`, in the form the registry holds that type in (a config value as
    // its shared pointer, an array as its vector). `id` is the row key for the two-argument creation
    // form; nested conversions pass "". Raises DataError (or ReflectionError) when the value cannot
    // be read as the type.
    static std::any MyChangeType(const std::any& value, const TypeDesc& type, const std::string& id = "");
    // MyChangeType of a cell text, without first copying the text into a value.
    static std::any FromText(std::string_view text, const TypeDesc& type, const std::string& id = "");
    // The typed form; T is the holder (bool, int, float, std::string, platform::Color,
    // std::shared_ptr<MyInt>, std::vector<...>).
    template <class T>
    static T MyChangeType(const std::any& value) {
        Install();
        return FieldRegistry::Get().ConvertTo<T>(value);
    }
    // A config value of a cell text in its most common forms (empty, whole digits, a boolean word,
    // a plain word), made without the JSON reader: what the general reading (JsonStruct::Parse, then
    // the type's __Create) makes of the same text. nullptr for any other text, which takes the
    // general reading (constant references, fractions, JSON).
    static std::shared_ptr<MyInt> QuickMyInt(std::string_view text);
    static std::shared_ptr<MyFloat> QuickMyFloat(std::string_view text);
    static std::shared_ptr<MyBool> QuickMyBool(std::string_view text);
    static std::shared_ptr<MyString> QuickMyString(std::string_view text);
    // The element type of an array type; nullptr for a type that is not an array.
    static const TypeDesc* GetArrayElementType(const TypeDesc& type);
    // Makes MyChangeType the registry's conversion (done at start-up; calling again is harmless).
    static void Install();

    // The scalar rules on their own. The text overloads take a cell text as the loader reads it;
    // the node overloads an element of a parsed cell.
    static bool ToBool(std::string_view text);
    static bool ToBool(const JsonStruct& cell);
    static int ToInt(std::string_view text);
    static int ToInt(const JsonStruct& cell);
    static float ToFloat(std::string_view text);
    static float ToFloat(const JsonStruct& cell);
    // The text of a parsed cell (rule for text fields given something that is not a text).
    static std::string ToText(const JsonStruct& cell);

    // Strict readers: true and the value when the whole text (blanks around allowed) is one.
    static bool TryReadBool(std::string_view text, bool& out);
    static bool TryReadInt(std::string_view text, int& out);
    // A number in the invariant culture: sign, group separators, decimal point, exponent.
    static bool TryReadFloat(std::string_view text, float& out);

    // Toward zero, except that a magnitude just below the next integer (within float tolerance)
    // goes up to it: 2.999999 gives 3, 2.5 gives 2, -2.5 gives -2.
    static int Float2Int(float value);
    // The engine's approximate float equality.
    static bool Approximately(float a, float b);
    // "RRGGBB" or "RRGGBBAA", optionally after "#" and inside double quotes; the empty text is white.
    static platform::Color HexToColor(std::string_view hex);
    // The general format with at most 7 significant digits ("0.5", "0.3333333", "1E+10").
    static std::string FormatFloat(float value);
    // Vectors and rectangles from a parsed cell: an object's x, y, z, w (width, height) members or
    // an array's elements by position; zero for anything else.
    static platform::Vector2 ToVector2(const JsonStruct& cell);
    static platform::Vector3 ToVector3(const JsonStruct& cell);
    static platform::Vector4 ToVector4(const JsonStruct& cell);
    static platform::Rect ToRect(const JsonStruct& cell);
};
