/*
 * Cuts, splits and measures texts whose positions are UTF-16 units while the stored bytes are
 * UTF-8, by walking whole characters. Split, Substring and Length first copy Value() into a local,
 * so a derived kind is evaluated once for the call and views into the copy stay valid.
 */
#include "data/MyString.h"

#include <algorithm>

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ConfigVal.h"
#include "data/JsonStruct.h"
#include "platform/text/Utf8Walk.h"

namespace {
// UTF-16 units of the character from `at` to `next`: a four-byte one is a pair.
std::size_t UnitsOf(std::size_t at, std::size_t next) {
    return next - at >= 4 ? 2 : 1;
}

// Byte offset of UTF-16 unit `units` (clamped to the end); a unit inside a pair counts as its start.
std::size_t OffsetOfUnits(std::string_view s, std::size_t units) {
    // Whole characters are stepped over until at least `units` units are counted: in a one-byte
    // letter followed by a four-byte character, unit 1 gives byte 1, and units 2 and 3 both give
    // byte 5.
    std::size_t i = 0, count = 0;
    while (i < s.size() && count < units) {
        std::size_t next = platform::NextCharacter(s, i);
        count += UnitsOf(i, next);
        i = next;
    }
    return i;
}
}  // namespace

void MyString::Reflect(ClassBuilder<MyString>& r) {
    // The member belongs to the base class, so its address has the base's member type; the cast
    // turns it into a member of MyString.
    r.Field("m_value", static_cast<std::string MyString::*>(&MyString::m_value));
    r.Create(&MyString::__Create);
}
REGISTER_REFLECTED(MyString);

std::vector<std::string> MyString::Split(char separator) const {
    // Empty pieces are kept: "a,,b" gives three parts, and an empty text gives one empty part,
    // never an empty list.
    std::vector<std::string> parts;
    std::string v = Value();
    std::size_t start = 0;
    for (;;) {
        std::size_t at = v.find(separator, start);
        parts.push_back(v.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string MyString::Substring(std::size_t start) const {
    std::string v = Value();
    return v.substr(OffsetOfUnits(v, start));
}

std::string MyString::Substring(std::size_t start, std::size_t length) const {
    std::string v = Value();
    std::size_t from = OffsetOfUnits(v, start);
    std::string_view rest = std::string_view(v).substr(from);
    return std::string(rest.substr(0, OffsetOfUnits(rest, length)));
}

std::size_t MyString::Length() const {
    std::string v = Value();
    std::size_t units = 0;
    for (std::size_t i = 0, next = 0; i < v.size(); i = next) {
        next = platform::NextCharacter(v, i);
        units += UnitsOf(i, next);
    }
    return units;
}

MyStringPtr MyString::__Create(const JsonStruct& info) {
    auto plain = info.PlainText();
    if (plain && plain->starts_with("V|")) return ConfigVal::Get<MyString>(*plain);
    return std::make_shared<MyString>(CellConvert::ToText(info));
}

std::string MyString::ToText(const MyStringPtr& v) {
    if (!v) return {};
    return v->Value();
}

bool MyString::OpEqual(const MyStringPtr& a, const MyStringPtr& b) {
    return my_value_detail::Equal(a, b, [](const MyString& v) { return v.Value().empty(); });
}
