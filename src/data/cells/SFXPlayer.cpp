/*
 * Builds sound references from two kinds of source: a config cell, and a text that may carry the
 * bracketed form. Both end in the same two fields, with the empty text as play method when the
 * source names none. Parse does the checking for texts and then hands over to the text
 * constructor, which itself accepts whatever it is given.
 */
#include "data/cells/SFXPlayer.h"

#include "core/FieldRegistry.h"
#include "core/Logger.h"
#include "data/JsonStruct.h"
#include "platform/text/Format.h"

void SFXPlayer::Reflect(ClassBuilder<SFXPlayer>& r) {
    REFLECT_FIELDS(r, SFXID, PlayMethod);
    r.Create(&SFXPlayer::__Create);
}
REGISTER_REFLECTED(SFXPlayer);

std::shared_ptr<SFXPlayer> SFXPlayer::__Create(const JsonStruct& info) {
    auto sfx = std::make_shared<SFXPlayer>();
    if (info.IsArray()) {
        sfx->SFXID = MyString::__Create(info[0]);
        sfx->PlayMethod = info.Count() > 1 ? MyString::__Create(info[1]) : MyString::From("");
        return sfx;
    }
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    // The whole cell goes to MyString; the plain text above serves only to detect an empty cell.
    sfx->SFXID = MyString::__Create(info);
    sfx->PlayMethod = MyString::From("");
    return sfx;
}

namespace {
// The parts of "[id,method]" between the brackets.
std::vector<std::string> BracketParts(const std::string& text) {
    // Drops the first and last characters and splits the rest at commas, keeping spaces. The last
    // piece is pushed before the loop ends, so there is at least one part: "[]" gives one empty
    // part, "[a,b]" gives "a" and "b". The constructor relies on this when it reads the first part
    // without a test.
    std::vector<std::string> parts;
    std::string inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    std::size_t start = 0;
    while (true) {
        std::size_t comma = inner.find(',', start);
        parts.push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}
}  // namespace

SFXPlayer::SFXPlayer(const std::string& text) {
    if (text.starts_with("[")) {
        auto parts = BracketParts(text);
        SFXID = MyString::From(parts[0]);
        PlayMethod = MyString::From(parts.size() > 1 ? parts[1] : "");
        return;
    }
    SFXID = MyString::From(text);
    PlayMethod = MyString::From("");
}

SFXPlayer::SFXPlayer(MyStringPtr id, MyStringPtr method) : SFXID(std::move(id)), PlayMethod(std::move(method)) {}

std::shared_ptr<SFXPlayer> SFXPlayer::Parse(const MyStringPtr& text) {
    const std::string value = MyString::ToText(text);
    if (value.empty()) return nullptr;
    // This must come before construction, because the constructor would take "[a]" as id "a" with
    // an empty method.
    if (value.starts_with("[") && BracketParts(value).size() < 2) {
        Logger::LogError(fmt::format("Sound reference \"{}\": a bracketed text needs an id and a play method", value));
        return nullptr;
    }
    return std::make_shared<SFXPlayer>(value);
}
