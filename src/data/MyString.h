#pragma once
// A mutable text config value, shared by reference like MyInt. Lengths and positions count UTF-16
// units, as the game's texts were measured when the tables were written.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Reflected.h"
#include "data/MyValue.h"

struct JsonStruct;
class MyString;
using MyStringPtr = std::shared_ptr<MyString>;

class MyString : public MyValue<std::string> {
public:
    REFLECTED(MyString);
    MyString() = default;
    explicit MyString(std::string value) : MyValue<std::string>(std::move(value)) {}

    void SetValue(std::string value) override { m_value = std::move(value); }
    std::string ToString() const override { return Value(); }

    // Text operations, each on the current Value.
    bool EndsWith(std::string_view text) const { return Value().ends_with(text); }
    bool StartsWith(std::string_view text) const { return Value().starts_with(text); }
    bool Contains(std::string_view text) const { return Value().find(text) != std::string::npos; }
    std::vector<std::string> Split(char separator) const;
    // Positions and lengths in UTF-16 units, clamped to the text.
    std::string Substring(std::size_t start) const;
    std::string Substring(std::size_t start, std::size_t length) const;
    // Present and not empty.
    bool IsValid() const { return !Value().empty(); }
    std::size_t Length() const;

    static MyStringPtr __Create(const JsonStruct& info);
    static MyStringPtr From(std::string value) { return std::make_shared<MyString>(std::move(value)); }
    // Empty text for a missing value or an empty one, else the Value.
    static std::string ToText(const MyStringPtr& v);
    // ToText(v) == text, without copying a stored text.
    static bool TextIs(const MyStringPtr& v, std::string_view text) {
        if (!v) return text.empty();
        if (!v->IsOpe()) return v->m_value == text;
        return v->Value() == text;
    }
    // A missing value equals one holding the empty text; present values compare their texts.
    static bool OpEqual(const MyStringPtr& a, const MyStringPtr& b);
    static bool OpNotEqual(const MyStringPtr& a, const MyStringPtr& b) { return !OpEqual(a, b); }
};
