/*
 * Converts table cell values into typed values for the field registry. A value arrives as a
 * std::any in MyChangeType or as text in FromText, is wrapped in a Cell, and goes to Convert with
 * the Rule that RuleFor finds for the target type. Scalar rules for booleans and numbers try a
 * literal first and then a constant reference resolved by ConfigVal. Array rules parse JSON and
 * convert the elements, calling Convert again where the element type needs it. The Quick functions
 * stand apart: they accept plain literals and return null for other text.
 */
#include "data/CellConvert.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"

namespace {
// The result is a view into the caller's characters, not a copy. The casts matter because
// std::isspace is undefined for negative char values, which the bytes of non-ASCII text can have.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
// The empty text and the JSON text of an empty string both read as "no value".
bool IsEmptyForm(std::string_view textForm) {
    return textForm.empty() || textForm == "\"\"";
}

// The value as the converter sees it: a cell text, a parsed node, or any other object.
struct Cell {
    enum class Kind { Text, Node, Object };
    Kind kind = Kind::Object;
    // Borrowed, like object below: the view and the pointer refer to the caller's value, so a Cell
    // must not outlive what it was made from.
    std::string_view text;
    platform::JsonNode node;
    const std::any* object = nullptr;

    std::string TextForm() const {
        switch (kind) {
            case Kind::Text:
                return std::string(text);
            case Kind::Node:
                return JsonStruct::TextFormOf(node);
            default:
                return FieldRegistry::Get().TextOf(*object);
        }
    }
    // The plain text of a node, the text form of anything else.
    std::optional<std::string> Plain() const {
        // Only a node can come back without a text here; Reference turns that case into an error
        // and TextOfCell into an empty string.
        if (kind == Kind::Node) return JsonStruct::PlainTextOf(node);
        return TextForm();
    }
    // The value read as JSON, for the composite rules.
    JsonStruct Parsed() const {
        if (kind == Kind::Node) return JsonStruct(node);
        if (kind == Kind::Text) return JsonStruct::Parse(text);
        return JsonStruct::Parse(TextForm());
    }
};

// std::any_cast matches the exact stored type, so each way of holding a text needs its own branch.
// A null const char* reads as empty text. A value of no listed type stays an Object and is later
// read through its registry text.
Cell CellOf(const std::any& value) {
    Cell c;
    if (auto* s = std::any_cast<std::string>(&value)) {
        c.kind = Cell::Kind::Text;
        c.text = *s;
    } else if (auto* p = std::any_cast<const char*>(&value)) {
        c.kind = Cell::Kind::Text;
        c.text = *p ? *p : "";
    } else if (auto* v = std::any_cast<std::string_view>(&value)) {
        c.kind = Cell::Kind::Text;
        c.text = *v;
    } else if (auto* j = std::any_cast<JsonStruct>(&value)) {
        c.kind = Cell::Kind::Node;
        c.node = j->Node;
    } else if (auto* n = std::any_cast<platform::JsonNode>(&value)) {
        c.kind = Cell::Kind::Node;
        c.node = *n;
    } else {
        c.object = &value;
    }
    return c;
}

// The value's text as a constant reference. A text that cannot be one (a reference names a row and
// a field) is just a value of the wrong type, and the error says so.
template <class T>
std::string Reference(const Cell& c, const char* typeName, bool (*tryRead)(std::string_view, T&)) {
    auto plain = c.Plain();
    if (!plain) throw DataError("a value is missing");
    // The reference is returned unresolved; the caller hands it to ConfigVal::GetValueType for its
    // own type. A '|' anywhere is enough to count as one, so such a text gets its error, if any,
    // from the lookup and not from here.
    if (ConfigVal::IsVal(*plain) || plain->find('|') != std::string::npos) return *plain;
    // For example, the element "5" with its quotes in an int array fails as a literal, but its
    // plain text 5 does read as an integer, so the error gains the hint about quotes.
    T ignored{};
    // Inside a composite cell a quoted number is a text, not a number.
    const char* hint = c.kind == Cell::Kind::Node && c.node.IsString() && tryRead(*plain, ignored)
                           ? " (inside a composite cell it is written without quotes)"
                           : "";
    throw DataError(fmt::format("\"{}\" is not {}{}", *plain, typeName, hint));
}

// Empty means false, then the literal is tried, then the reference. Numbers are no boolean
// literals: 1 falls through to Reference.
bool BoolOf(const Cell& c) {
    std::string tf = c.TextForm();
    if (IsEmptyForm(tf)) return false;
    bool b = false;
    if (CellConvert::TryReadBool(tf, b)) return b;
    return ConfigVal::GetValueType<bool>(
        Reference(c, "a boolean (True or False)", &CellConvert::TryReadBool));
}

int IntOf(const Cell& c) {
    if (c.kind == Cell::Kind::Object)
        if (auto* f = std::any_cast<float>(c.object)) return CellConvert::Float2Int(*f);
    std::string tf = c.TextForm();
    if (IsEmptyForm(tf)) return 0;
    int v = 0;
    if (CellConvert::TryReadInt(tf, v)) return v;
    return ConfigVal::GetValueType<int>(Reference(c, "an integer", &CellConvert::TryReadInt));
}

float FloatOf(const Cell& c) {
    std::string tf = c.TextForm();
    if (IsEmptyForm(tf)) return 0;
    float v = 0;
    if (CellConvert::TryReadFloat(tf, v)) return v;
    return ConfigVal::GetValueType<float>(Reference(c, "a number", &CellConvert::TryReadFloat));
}

std::string TextOfCell(const Cell& c) {
    std::string tf = c.TextForm();
    // Only a leading V| marks a reference here. Unlike in the number and boolean rules, a '|'
    // further on is ordinary text, so the cell a|b comes back unchanged.
    if (tf.starts_with("V|")) return ConfigVal::Get<std::string>(tf);
    // A JSON null element has no text; C++ texts have no none, so it reads as empty.
    return c.Plain().value_or("");
}

platform::JsonNode ArrayOf(const Cell& c) {
    JsonStruct parsed = c.Parsed();
    if (!parsed.IsArray()) throw DataError(fmt::format("{} is not a JSON array", c.TextForm()));
    return parsed.Node;
}

template <class T>
bool Is(const TypeDesc& d) {
    return d.type == std::type_index(typeid(T));
}

// Which of the conversion rules a type takes; it depends on the type alone.
enum class Rule : unsigned char {
    Any,
    Text,
    Bool,
    Int,
    Long,
    Float,
    Double,
    Translated,
    Color,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    NumberArray,
    TextArray,
    OtherArray,
    Other
};

Rule RuleOf(const TypeDesc& to) {
    if (Is<std::any>(to)) return Rule::Any;
    if (Is<std::string>(to)) return Rule::Text;
    if (Is<bool>(to)) return Rule::Bool;
    if (Is<int>(to)) return Rule::Int;
    if (Is<long long>(to)) return Rule::Long;
    if (Is<float>(to)) return Rule::Float;
    if (Is<double>(to)) return Rule::Double;
    if (Is<TranslatedString>(to)) return Rule::Translated;
    if (Is<platform::Color>(to)) return Rule::Color;
    if (Is<platform::Vector2>(to)) return Rule::Vector2;
    if (Is<platform::Vector3>(to)) return Rule::Vector3;
    if (Is<platform::Vector4>(to)) return Rule::Vector4;
    if (Is<platform::Rect>(to)) return Rule::Rect;
    if (to.IsArray()) {
        const TypeDesc& e = *to.element;
        // These four element types share a rule because NumberArray tells them apart itself.
        // Arrays of other types, bool included, go to OtherArray, where the elements are converted
        // under their own type's rule.
        if (Is<int>(e) || Is<float>(e) || Is<double>(e) || Is<long long>(e)) return Rule::NumberArray;
        if (Is<std::string>(e)) return Rule::TextArray;
        return Rule::OtherArray;
    }
    return Rule::Other;
}

// What a cell of a type needs to know of the type. Type names are unique strings, so the same name
// pointers mean the same types: the rule is looked up by the descriptor's address and recomputed
// should another descriptor ever take that address.
struct TypeRule {
    const char* type = nullptr;
    const char* holder = nullptr;
    const TypeDesc* element = nullptr;
    Rule rule = Rule::Other;
    bool takesText = false;  // a text value is already of the type
    bool takesNode = false;  // a parsed element is already of the type
};

const TypeRule& RuleFor(const TypeDesc& to) {
    // One cache per thread, so lookups need no lock. OtherArray holds the returned reference while
    // nested conversions may add entries; that works because std::unordered_map does not move its
    // elements when it rehashes. A container that moves them would leave the reference dangling.
    thread_local std::unordered_map<const TypeDesc*, TypeRule> rules;
    TypeRule& r = rules[&to];
    // A fresh entry has null names and so never matches, which makes this one test serve both the
    // first fill and a reused address. The names are compared as pointers, not by their
    // characters.
    if (r.type != to.type.name() || r.holder != to.holder.name() || r.element != to.element) {
        r.type = to.type.name();
        r.holder = to.holder.name();
        r.element = to.element;
        r.rule = RuleOf(to);
        const std::type_index text = typeid(std::string), node = typeid(JsonStruct);
        r.takesText = to.type == text || to.holder == text;
        r.takesNode = to.type == node || to.holder == node;
    }
    return r;
}

// The value a cell was made from: the one given, or else the text or element itself.
std::any ValueOf(const Cell& c, const std::any* given) {
    // The original is missing when the cell came from FromText or is an array element. A text is
    // then copied into a std::string, since the Cell only views it. Object cells come only from
    // CellOf, whose caller passes the original, so the last return is reached by nodes.
    if (given) return *given;
    if (c.kind == Cell::Kind::Text) return std::string(c.text);
    return JsonStruct(c.node);
}

// A text or a parsed element by the rules after the first two; `given` is the value as the caller
// gave it, where there is one (a text or an element converted here is made only when a rule needs it).
std::any Convert(const Cell& c, const std::any* given, const TypeDesc& to, Rule rule, const std::string& id);

std::any NumberArray(const Cell& c, const TypeDesc& to) {
    // Number arrays are read from cell texts; a parsed element is taken by its JSON text.
    if (c.kind == Cell::Kind::Object) throw DataError("a number array is read from a text");
    std::string tf = c.TextForm();
    const TypeDesc& e = *to.element;
    // Only a truly empty text gives an empty array here. A pair of quotes, which TextArray also
    // takes as empty, goes on to ArrayOf and must pass its array check.
    if (c.kind == Cell::Kind::Text && tf.empty()) return to.makeArray({});
    platform::JsonNode arr = ArrayOf(c);
    std::vector<std::any> items;
    items.reserve(arr.Count());
    for (platform::JsonNode item : arr.Items()) {
        Cell ec;
        ec.kind = Cell::Kind::Node;
        ec.node = item;
        // Each item is boxed as exactly the element type, because std::any does not convert when
        // it is read: a float boxed for a double array could not be taken out as a double. Going
        // through IntOf and FloatOf also lets an element be a constant reference.
        if (Is<int>(e))
            items.emplace_back(IntOf(ec));
        else if (Is<float>(e))
            items.emplace_back(FloatOf(ec));
        else if (Is<double>(e))
            items.emplace_back(static_cast<double>(FloatOf(ec)));
        else
            items.emplace_back(static_cast<long long>(IntOf(ec)));
    }
    return to.makeArray(std::move(items));
}

std::any TextArray(const Cell& c, const TypeDesc& to) {
    std::string tf = c.TextForm();
    // Elements are taken as plain text and not passed through TextOfCell, so a reference inside
    // the array is kept as written. An element without a text, such as null, becomes an empty
    // string and keeps its place, so positions do not shift.
    if (IsEmptyForm(tf)) return to.makeArray({});
    platform::JsonNode arr = ArrayOf(c);
    std::vector<std::any> items;
    items.reserve(arr.Count());
    for (platform::JsonNode item : arr.Items())
        items.emplace_back(JsonStruct::PlainTextOf(item).value_or(""));
    return to.makeArray(std::move(items));
}

std::any OtherArray(const Cell& c, const TypeDesc& to) {
    const TypeDesc* e = CellConvert::GetArrayElementType(to);
    if (!e) throw DataError("no element type for " + to.name);
    std::string tf = c.TextForm();
    if (tf.empty()) return to.makeArray({});
    platform::JsonNode arr = ArrayOf(c);
    std::vector<std::any> items;
    items.reserve(arr.Count());
    const TypeRule& rule = RuleFor(*e);
    for (platform::JsonNode item : arr.Items()) {
        // These element types want the parsed node itself, so it is wrapped and boxed without
        // going through Convert.
        if (rule.takesNode || rule.rule == Rule::Any) {
            items.emplace_back(JsonStruct(item));
            continue;
        }
        Cell ec;
        ec.kind = Cell::Kind::Node;
        ec.node = std::move(item);
        // There is no original value to pass, as an element exists only as a node. The row id of
        // the whole cell is not handed down to its elements.
        items.push_back(Convert(ec, nullptr, *e, rule.rule, ""));
    }
    return to.makeArray(std::move(items));
}

std::any Other(const std::any* given, const Cell& c, const TypeDesc& to, const std::string& id) {
    // A type's own factory comes before the built-in conversion, and create wins if both kinds are
    // set. The row id reaches only the last two ways. The built-in conversion gets the original
    // value where there is one, not its JSON reading.
    if (to.create) return to.create(c.Parsed());
    if (to.createWithId) return to.createWithId(c.Parsed(), id);
    return FieldRegistry::BuiltinConvert(ValueOf(c, given), to, id);
}

// The success flag is dropped, so a vector part that is no number raises no error, unlike in the
// scalar rules; f stays 0 if the call leaves it untouched.
float Component(const platform::JsonNode& n) {
    float f = 0;
    n.TryGetFloat(f);
    return f;
}
}  // namespace

void CellConvert::Install() {
    // The flag sits inside the function and has a constant initial value, so another source's
    // start-up code may call Install before the static below has run. Whichever call comes second
    // does nothing.
    static bool installed = false;
    if (installed) return;
    installed = true;
    FieldRegistry::Get().SetConverter([](const std::any& value, const TypeDesc& to, const std::string& id) {
        return MyChangeType(value, to, id);
    });
}

// Installed when the program starts, so that registry conversions read cells from the first use on.
[[maybe_unused]] static const bool s_cellConvertInstalled = (CellConvert::Install(), true);

const TypeDesc* CellConvert::GetArrayElementType(const TypeDesc& type) {
    if (!type.IsArray()) return nullptr;
    // A descriptor without an element link is resolved by its name: for AudioPath[] the last two
    // characters are dropped and AudioPath is looked up. A null result makes OtherArray throw.
    if (type.element) return type.element;
    std::string_view name = type.name;
    if (!name.ends_with("[]")) return nullptr;
    return FieldRegistry::Get().Find(name.substr(0, name.size() - 2));
}

std::any CellConvert::MyChangeType(const std::any& value, const TypeDesc& to, const std::string& id) {
    if (!value.has_value()) throw DataError("no value to convert to " + to.name);
    // A value already of the target type or its holder passes through untouched, so a std::string
    // for a string target is not checked for a reference. TextOfCell is reached from here only by
    // values held in some other form, such as a const char* or a node.
    if (value.type() == to.holder || value.type() == to.type || Is<std::any>(to)) return value;
    return Convert(CellOf(value), &value, to, RuleFor(to).rule, id);
}

std::any CellConvert::FromText(std::string_view text, const TypeDesc& to, const std::string& id) {
    const TypeRule& rule = RuleFor(to);
    // Mirrors the early return in MyChangeType: a string target receives the text as it stands, a
    // leading V| included. Both entry points must agree on this, or the same cell would convert
    // differently depending on the way in.
    if (rule.takesText || rule.rule == Rule::Any) return std::string(text);
    Cell c;
    c.kind = Cell::Kind::Text;
    c.text = text;
    return Convert(c, nullptr, to, rule.rule, id);
}

namespace {
// Forms a recursion with OtherArray, which calls back for its elements. With [[1,2],[3]] for an
// array of int arrays, OtherArray finds two elements, and each comes through here to NumberArray,
// giving 1, 2 and then 3.
std::any Convert(const Cell& c, const std::any* given, const TypeDesc& to, Rule rule, const std::string& id) {
    switch (rule) {
        case Rule::Any:
            return ValueOf(c, given);
        case Rule::Text:
            return TextOfCell(c);
        case Rule::Bool:
            return BoolOf(c);
        case Rule::Int:
            return IntOf(c);
        case Rule::Long:
            // Widened only after reading, so the accepted literals are those of an int; Double
            // below likewise has the precision of a float.
            return static_cast<long long>(IntOf(c));
        case Rule::Float:
            return FloatOf(c);
        case Rule::Double:
            return static_cast<double>(FloatOf(c));
        case Rule::Translated:
            return TranslatedString::Get(c.TextForm());
        case Rule::Color:
            return CellConvert::HexToColor(c.TextForm());
        case Rule::Vector2:
            return CellConvert::ToVector2(c.Parsed());
        case Rule::Vector3:
            return CellConvert::ToVector3(c.Parsed());
        case Rule::Vector4:
            return CellConvert::ToVector4(c.Parsed());
        case Rule::Rect:
            return CellConvert::ToRect(c.Parsed());
        case Rule::NumberArray:
            return NumberArray(c, to);
        case Rule::TextArray:
            return TextArray(c, to);
        case Rule::OtherArray:
            return OtherArray(c, to);
        case Rule::Other:
            break;
    }
    return Other(given, c, to, id);
}
}  // namespace

namespace {
Cell TextCell(std::string_view text) {
    Cell c;
    c.kind = Cell::Kind::Text;
    c.text = text;
    return c;
}
Cell NodeCell(const JsonStruct& cell) {
    Cell c;
    c.kind = Cell::Kind::Node;
    c.node = cell.Node;
    return c;
}
}  // namespace

// These typed entry points skip the std::any boxing and the rule lookup but use the same readers
// as Convert, so empty input, references and errors are treated alike.
bool CellConvert::ToBool(std::string_view text) { return BoolOf(TextCell(text)); }
bool CellConvert::ToBool(const JsonStruct& cell) { return BoolOf(NodeCell(cell)); }
int CellConvert::ToInt(std::string_view text) { return IntOf(TextCell(text)); }
int CellConvert::ToInt(const JsonStruct& cell) { return IntOf(NodeCell(cell)); }
float CellConvert::ToFloat(std::string_view text) { return FloatOf(TextCell(text)); }
float CellConvert::ToFloat(const JsonStruct& cell) { return FloatOf(NodeCell(cell)); }
std::string CellConvert::ToText(const JsonStruct& cell) { return TextOfCell(NodeCell(cell)); }

namespace {
// A sign and digits and nothing else, whole in a 64-bit integer: the text of an integer node.
bool ReadWholeNumber(std::string_view t, std::int64_t& out) {
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand. A minus
    // is allowed only where no plus stood before it, which refuses +-5; a lone sign leaves no
    // digits and is refused as well.
    const bool plus = !t.empty() && t.front() == '+';
    std::string_view digits = plus ? t.substr(1) : t;
    std::string_view unsignedDigits = !plus && !digits.empty() && digits.front() == '-' ? digits.substr(1) : digits;
    if (unsignedDigits.empty()) return false;
    for (char c : unsignedDigits)
        if (c < '0' || c > '9') return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // A number too large for 64 bits is reported in ec and refused, not clipped.
    return ec == std::errc() && end == digits.data() + digits.size();
}
}  // namespace

MyIntPtr CellConvert::QuickMyInt(std::string_view text) {
    // Empty gives 0, but a text of blanks alone is not empty: it trims to nothing, holds no digits
    // and returns null. The range test works because the number was read in 64 bits: 2147483648 is
    // read whole, found to be above the int maximum and refused.
    if (text.empty()) return std::make_shared<MyInt>(0);
    std::int64_t v = 0;
    if (!ReadWholeNumber(Trim(text), v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return nullptr;
    return std::make_shared<MyInt>(static_cast<int>(v));
}

MyFloatPtr CellConvert::QuickMyFloat(std::string_view text) {
    if (text.empty()) return std::make_shared<MyFloat>(0.0f);
    std::int64_t v = 0;
    // Only whole numbers pass: 7 gives 7.0, while 1.5, 1e3 and 1,000 return null although
    // TryReadFloat can read them.
    if (!ReadWholeNumber(Trim(text), v)) return nullptr;
    return std::make_shared<MyFloat>(static_cast<float>(v));
}

MyBoolPtr CellConvert::QuickMyBool(std::string_view text) {
    if (text.empty()) return std::make_shared<MyBool>(false);
    bool b = false;
    if (!TryReadBool(text, b)) return nullptr;
    return std::make_shared<MyBool>(b);
}

// A text that reads as a JSON string of itself: it starts with no JSON opener, sign, digit or point
// and is no true, false or null.
MyStringPtr CellConvert::QuickMyString(std::string_view text) {
    if (text.empty()) return std::make_shared<MyString>(std::string());
    std::string_view t = Trim(text);
    if (t.empty() || text.starts_with("V|")) return nullptr;
    // Only the first character after blanks is looked at, so 3 swords returns null although it is
    // no number.
    if (std::string_view("[{\"+-.0123456789").find(t.front()) != std::string_view::npos) return nullptr;
    if (EqualsNoCase(t, "true") || EqualsNoCase(t, "false") || t == "null") return nullptr;
    // The checks use the trimmed view, but the untrimmed text is stored, so blanks around a word
    // are kept.
    return std::make_shared<MyString>(std::string(text));
}

// Case and surrounding blanks do not matter, so TRUE with a space after it is true. On failure out
// is left as it was, a rule TryReadInt and TryReadFloat also keep.
bool CellConvert::TryReadBool(std::string_view text, bool& out) {
    std::string_view t = Trim(text);
    if (EqualsNoCase(t, "true")) {
        out = true;
        return true;
    }
    if (EqualsNoCase(t, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool CellConvert::TryReadInt(std::string_view text, int& out) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return false;
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end test refuses anything left over, so 12a and 3.0 are no integers. Overflow shows up
    // in ec and is refused too, not saturated as in Float2Int.
    if (ec != std::errc() || end != t.data() + t.size()) return false;
    out = v;
    return true;
}

// Builds a cleaned copy in the form std::from_chars accepts, checking the grammar on the way. For
// example, +1,234.5 becomes 1234.5, and -.5 becomes -0.5.
bool CellConvert::TryReadFloat(std::string_view text, float& out) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // The sign is already gone, so one comparison covers both infinities. The match is exact in
    // case, and a sign before NaN has no effect.
    if (t == "Infinity") {
        out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    if (t == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    // Group separators may stand anywhere in the integer part; they are dropped before reading.
    std::string clean;
    // Two spare characters cover the sign and the 0 that may be added before a leading point.
    clean.reserve(t.size() + 2);
    if (negative) clean += '-';
    std::size_t i = 0, digits = 0;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == ',')) {
        if (t[i] != ',') {
            clean += t[i];
            ++digits;
        }
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        if (digits == 0) clean += '0';
        clean += '.';
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            clean += t[i++];
            ++digits;
        }
    }
    // digits counts both sides of the point, so .5 passes, while a lone point or comma fails.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        clean += 'e';
        ++i;
        // The sign is copied even when it is a plus: std::from_chars allows a plus in the
        // exponent, though not at the front.
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
        std::size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            clean += t[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;
    float v = 0;
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (ec == std::errc::result_out_of_range && end == clean.data() + clean.size()) {
        // A number that JSON carries (a double) but a float cannot: one past the float range is
        // read as the infinity on its side, which the column bounds bring in; one too close to 0
        // as 0. What no double holds either stays no number.
        double wide = 0;
        auto [wideEnd, wideEc] = std::from_chars(clean.data(), clean.data() + clean.size(), wide);
        if (wideEc != std::errc() || wideEnd != clean.data() + clean.size()) return false;
        const float infinity = std::numeric_limits<float>::infinity();
        // A value out of float range is either huge or tiny, so comparing with 1 tells which. 1e39
        // becomes infinity and -1e-50 becomes -0; 1e400 has already failed as a double.
        out = std::fabs(wide) > 1 ? (negative ? -infinity : infinity) : (negative ? -0.0f : 0.0f);
        return true;
    }
    if (ec != std::errc() || end != clean.data() + clean.size()) return false;
    out = v;
    return true;
}

// Drops the fraction towards zero unless the value is within rounding error of the next whole
// number. 2.7 gives 2 and -2.7 gives -2, but 2.9999998 gives 3. Working on the magnitude keeps
// both signs symmetric.
int CellConvert::Float2Int(float value) {
    // NaN fails every comparison below, so it would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    float m = std::fabs(value);
    float up = std::ceil(m);
    float r = (m == up || Approximately(m, up)) ? up : std::floor(m);
    if (value < 0) r = -r;
    // Out-of-range magnitudes saturate instead of overflowing.
    if (r >= 2147483647.0f) return std::numeric_limits<int>::max();
    // The int maximum has no exact float and rounds up to 2147483648, so both limits have that
    // magnitude. The largest float below it, 2147483520, fits an int, so the cast that follows
    // stays in range.
    if (r <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

bool CellConvert::Approximately(float a, float b) {
    // The tolerance grows with the operands, about 3e-6 near 3. The tiny lower limit keeps it
    // above zero, so that two zeros still pass the strict comparison.
    float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

platform::Color CellConvert::HexToColor(std::string_view hex) {
    if (hex.empty()) return platform::Color::white();
    std::string s(hex);
    // A string node arrives as its JSON text, quotes included, so they are stripped before the
    // digits are read.
    if (s.front() == '"') std::erase(s, '"');
    if (s.empty()) return platform::Color::white();
    std::string_view t = s;
    if (t.front() == '#') t.remove_prefix(1);
    // Reads two hexadecimal digits at a position and scales them to 0 to 1: FF gives 1 and 80
    // gives 128/255, about 0.5. Both characters must be digits, or it throws.
    auto pair = [&](std::size_t at) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(t.data() + at, t.data() + at + 2, v, 16);
        if (ec != std::errc() || end != t.data() + at + 2)
            throw DataError(fmt::format("\"{}\" is not a hexadecimal colour", hex));
        return static_cast<float>(v) / 255.0f;
    };
    // Must come before the pair calls, which do not check the length themselves. Alpha needs all
    // eight digits: FF800040 has an alpha of 64/255, while with seven characters the last is
    // ignored and alpha stays 1.
    if (t.size() < 6) throw DataError(fmt::format("\"{}\" is not a hexadecimal colour", hex));
    platform::Color c{pair(0), pair(2), pair(4), 1.0f};
    if (t.size() >= 8) c.a = pair(6);
    return c;
}

std::string CellConvert::FormatFloat(float value) {
    // The special values are spelled exactly as TryReadFloat reads them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Seven significant digits do not keep every float exactly: 16777216 is written as
    // 1.677722E+07, which reads back as 16777220.
    return fmt::format("{:.7G}", value);
}

// An object is read by key and an array by position, so {"x":1,"y":2} and [1,2] give the same
// vector. A node of another kind gives the default value without an error, as in the three
// functions below.
platform::Vector2 CellConvert::ToVector2(const JsonStruct& cell) {
    const auto& n = cell.Node;
    if (n.IsObject()) return {Component(n["x"]), Component(n["y"])};
    if (n.IsArray()) return {Component(n[0]), Component(n[1])};
    return {};
}
platform::Vector3 CellConvert::ToVector3(const JsonStruct& cell) {
    const auto& n = cell.Node;
    if (n.IsObject()) return {Component(n["x"]), Component(n["y"]), Component(n["z"])};
    if (n.IsArray()) return {Component(n[0]), Component(n[1]), Component(n[2])};
    return {};
}
platform::Vector4 CellConvert::ToVector4(const JsonStruct& cell) {
    const auto& n = cell.Node;
    if (n.IsObject()) return {Component(n["x"]), Component(n["y"]), Component(n["z"]), Component(n["w"])};
    if (n.IsArray()) return {Component(n[0]), Component(n[1]), Component(n[2]), Component(n[3])};
    return {};
}
// The third and fourth positions are sizes, not a far corner: [10,20,4,3] means x 10, y 20, width
// 4 and height 3.
platform::Rect CellConvert::ToRect(const JsonStruct& cell) {
    const auto& n = cell.Node;
    if (n.IsObject())
        return {Component(n["x"]), Component(n["y"]), Component(n["width"]), Component(n["height"])};
    if (n.IsArray()) return {Component(n[0]), Component(n[1]), Component(n[2]), Component(n[3])};
    return {};
}
