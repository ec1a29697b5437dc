/*
 * Turns a value into log text by picking the first rule that fits its type. Plain overloads take
 * null, C strings, strings and bool; the template takes the rest and calls TextOf again on what a
 * pointer points to, so pointers to pointers unwrap step by step.
 */
#pragma once
// The text of a logged object: texts as they are, numbers in invariant notation, "True"/"False",
// an object's ToString(), and "null" for none.
#include "platform/text/Format.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace text_of_detail {
template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
}  // namespace text_of_detail

inline std::string TextOf(std::nullptr_t) {
    return "null";
}
inline std::string TextOf(const char* s) {
    return s ? std::string(s) : std::string("null");
}
inline std::string TextOf(std::string_view s) {
    return std::string(s);
}
inline std::string TextOf(const std::string& s) {
    return s;
}
inline std::string TextOf(bool b) {
    return b ? "True" : "False";
}

// The overloads above must stay declared before this template, or the nested call for a pointer to
// std::string or bool would not find them.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_enum_v<T>) {
        // An enum prints as its number: a value of 3 gives "3".
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? TextOf(*value) : std::string("null");
    } else if constexpr (requires {
                             value.get();
                             value == nullptr;
                         }) {
        return value ? TextOf(*value) : std::string("null");  // smart pointers
    } else if constexpr (text_of_detail::HasToString<T>) {
        // Tested before fmt, so an object's own ToString() wins.
        return std::string(value.ToString());
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return "object";
    }
}
