/*
 * Reads a cell text into a JSON node and turns nodes back into text. Parse first asks ScalarOf,
 * which settles a text that does not open with a bracket, brace or double quote; the rest goes to
 * the JSON parser. Bare words such as abc are therefore valid cells and become strings, while
 * broken bracketed text raises DataError.
 */
#include "data/JsonStruct.h"

#include "platform/text/Format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "data/DataError.h"

namespace {
// The cast to unsigned char is needed because std::isspace is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}
std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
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

// A number in invariant notation: sign, digits, an optional fraction and exponent.
bool IsNumberText(std::string_view s, bool& integral) {
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers but "."
    // and "-" are not.
    std::size_t i = 0, digits = 0;
    integral = true;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        integral = false;
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // An exponent makes the number a double even when its value is whole: "1e3" is not
        // integral.
        integral = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // Leftover characters disqualify the text, so "12abc" stays a string.
    return i == s.size();
}
}  // namespace

std::optional<platform::JsonNode> JsonStruct::ScalarOf(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && (t.front() == '[' || t.front() == '{' || t.front() == '"')) return std::nullopt;
    if (EqualsNoCase(t, "true")) return platform::JsonNode(true);
    if (EqualsNoCase(t, "false")) return platform::JsonNode(false);
    // Unlike true and false, null is matched in lower case only; "NULL" becomes a string.
    if (t == "null") return platform::JsonNode::Null();
    bool integral = false;
    if (IsNumberText(t, integral)) {
        // std::from_chars does not accept a leading plus, so it is dropped first.
        std::string_view digits = t.front() == '+' ? t.substr(1) : t;
        if (integral) {
            std::int64_t v = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
            // An integer too large for 64 bits, such as 9223372036854775808, fails here and goes
            // on to be read as a double, which may lose digits.
            if (ec == std::errc() && end == digits.data() + digits.size()) return platform::JsonNode(v);
        }
        std::string clean(digits);
        // A missing leading zero is filled in: ".5" becomes "0.5", and the next line turns "-.5"
        // into "-0.5".
        if (!clean.empty() && clean.front() == '.') clean.insert(0, "0");
        if (clean.size() > 1 && clean[0] == '-' && clean[1] == '.') clean.insert(1, "0");
        double d = 0;
        auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), d);
        // A value beyond the range of double, such as "1e999", is not accepted and stays text.
        if (ec == std::errc() && std::isfinite(d)) return platform::JsonNode(d);
    }
    // The untrimmed text is kept: " abc " holds its blanks, although " 12 " reads as the number
    // 12.
    return platform::JsonNode(std::string(text));
}

JsonStruct JsonStruct::Parse(std::string_view text) {
    if (auto scalar = ScalarOf(text)) return JsonStruct(std::move(*scalar));
    auto result = platform::JsonNode::Parse(text);
    if (result.Ok()) return JsonStruct(std::move(result.root));
    std::string_view t = TrimLeft(text);
    // A text that only looks quoted ("abc, or "a" b) stays the text it is.
    if (!t.empty() && t.front() == '"') return JsonStruct(platform::JsonNode(std::string(text)));
    const auto& e = *result.error;
    throw DataError(fmt::format("malformed JSON at {}:{} of the cell: {}", e.line, e.column, e.message));
}

JsonStruct JsonStruct::operator[](std::size_t index) const {
    if (Node.IsArray() && index < Node.Count()) return JsonStruct(Node.At(index));
    return JsonStruct(platform::JsonNode::Null());
}

std::optional<std::string> JsonStruct::PlainTextOf(const platform::JsonNode& node) {
    switch (node.Kind()) {
        case platform::JsonKind::Invalid:
        case platform::JsonKind::Null:
            return std::nullopt;
        case platform::JsonKind::Bool:
            return std::string(node.AsBool() ? "True" : "False");
        default:
            return node.Text();
    }
}

std::string JsonStruct::TextFormOf(const platform::JsonNode& node) {
    if (!node.IsValid()) return "null";
    return node.ToJson();
}
