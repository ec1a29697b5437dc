#include "data/JsonConfigObject.h"

#include "platform/text/Format.h"

#include "data/DataError.h"
#include "data/WWWManager.h"

namespace {
void CheckShape(const JsonStruct& json, const std::string& path) {
    if (!json.Node.IsObject())
        throw DataError(fmt::format("{}: the top level of the table file is {}, not an object", path,
                                    platform::JsonKindName(json.Node.Kind())));
    platform::JsonNode datas = json.Node["Datas"];
    // Without its rows a file would load as an empty table, hiding the mistake.
    if (!datas.IsValid())
        throw DataError(fmt::format("{}: the table file has no {}\"Datas\" member", path,
                                    json.Node.Has("Heads") ? "" : "\"Heads\" and no "));
    if (!datas.IsObject())
        throw DataError(fmt::format("{}: \"Datas\" is {}, not an object of rows", path,
                                    platform::JsonKindName(datas.Kind())));
    // The column list is what a reader of the file, and the table editor, go by.
    if (!json.Node.Has("Heads"))
        throw DataError(fmt::format("{}: the table file has no \"Heads\" member", path));
}

// The reader keeps the last of two rows under one key; the first would be lost without a word.
void CheckRowKeys(const std::vector<platform::JsonRepeatedKey>& repeated, const std::string& path) {
    for (const platform::JsonRepeatedKey& r : repeated)
        if (r.where.size() == 1 && r.where.front() == "Datas")
            throw DataError(
                fmt::format("{}: row \"{}\": duplicate row key \"{}\" in \"Datas\"", path, r.key, r.key));
}
}  // namespace

JsonConfigObject::JsonConfigObject(const std::string& path) : Path(path) {
    std::optional<std::string> text = WWWManager::ReadAllText(path);
    if (!text) throw DataError(fmt::format("{}: the table file cannot be read", path));
    auto parsed = platform::JsonNode::Parse(*text);
    if (!parsed.Ok()) {
        platform::JsonParseError e = *parsed.error;
        e.file = path;
        throw DataError(fmt::format("{} (the table file is not valid JSON)", e.ToString()));
    }
    Json = JsonStruct(std::move(parsed.root));
    CheckShape(Json, path);
    CheckRowKeys(parsed.repeatedKeys, path);
}

JsonConfigObject::JsonConfigObject(JsonStruct json) : Json(std::move(json)) {
    CheckShape(Json, "(parsed table)");
}

std::string JsonConfigObject::ConfigName() const {
    return JsonStruct::PlainTextOf(Json.Node["ConfigName"]).value_or("");
}

std::optional<platform::JsonNode> JsonConfigObject::Heads() const {
    platform::JsonNode heads = Json.Node["Heads"];
    if (!heads.IsArray()) return std::nullopt;
    return heads;
}

std::size_t JsonConfigObject::HeadCount() const {
    return Json.Node["Heads"].Count();
}
