#pragma once
// A table file as read: the parsed top-level object with its "ConfigName", "Heads", "Comments" and
// "Datas" members. The loaders read "Datas"; the table editor reads all of them.
#include <cstddef>
#include <optional>
#include <string>

#include "data/JsonStruct.h"

class JsonConfigObject {
public:
    // Reads and parses the whole file. A file that cannot be read, is not JSON, is not an object, has
    // no "Datas" object of rows or holds one row key twice raises DataError naming the file (and the
    // line and column of a JSON error).
    explicit JsonConfigObject(const std::string& path);
    explicit JsonConfigObject(JsonStruct json);

    JsonStruct Json;
    std::string Path;  // empty when made from a parsed value

    std::string ConfigName() const;
    // The "Heads" member when it is an array.
    std::optional<platform::JsonNode> Heads() const;
    std::size_t HeadCount() const;
    platform::JsonNode Comments() const { return Json.Node["Comments"]; }
    // The rows by key, in file order (an invalid node when the file has none).
    platform::JsonNode Datas() const { return Json.Node["Datas"]; }
    // The row object of that key.
    platform::JsonNode operator[](const std::string& rowKey) const { return Datas()[rowKey]; }
};
