#pragma once
// A table cell (or one element of a composite cell) parsed as JSON, as the creation-from-cell
// operations of the cell value types receive it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

struct JsonStruct {
    platform::JsonNode Node;

    JsonStruct() = default;
    explicit JsonStruct(platform::JsonNode node) : Node(std::move(node)) {}

    // Reads a cell text. A text that does not start with "[" or "{" is one value: true and false in
    // any letter case, null, a number, or else a string holding the text as it stands (the empty text
    // included); a quoted text is read as a JSON string. Malformed JSON raises DataError.
    static JsonStruct Parse(std::string_view text);

    bool IsNull() const { return !Node.IsValid() || Node.IsNull(); }
    bool IsArray() const { return Node.IsArray(); }
    std::size_t Count() const { return Node.Count(); }
    // Element i of an array; the null value past the end (or for anything but an array).
    JsonStruct operator[](std::size_t index) const;

    // A string's content, a number in invariant notation, "True" or "False"; none for null. Arrays and
    // objects give their JSON text.
    std::optional<std::string> PlainText() const { return PlainTextOf(Node); }
    // The JSON text: a string in double quotes, a number, true/false, null, bracketed JSON.
    std::string TextForm() const { return TextFormOf(Node); }

    static std::optional<std::string> PlainTextOf(const platform::JsonNode& node);
    static std::string TextFormOf(const platform::JsonNode& node);
    // The one value a text reads as when it holds no array or object; nullopt for a text that must be
    // parsed as JSON (it starts with "[", "{" or a double quote).
    static std::optional<platform::JsonNode> ScalarOf(std::string_view text);
};
