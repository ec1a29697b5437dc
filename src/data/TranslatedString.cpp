#include "data/TranslatedString.h"

#include <algorithm>

void TranslatedString::Reflect(ClassBuilder<TranslatedString>& r) {
    REFLECT_FIELDS(r, Category, TString);
}
REGISTER_REFLECTED(TranslatedString);

TranslatedString::TranslatedString(std::string_view text) {
    auto bar = text.find('|');
    if (bar == std::string_view::npos) {
        TString = std::string(text);
        return;
    }
    Category = std::string(text.substr(0, bar));
    std::string_view rest = text.substr(bar + 1);
    TString = std::string(rest.substr(0, rest.find('|')));
}

TranslatedString::Cache& TranslatedString::Dict() {
    // Never cleared: a reloaded table shares its texts with the old one.
    static Cache dict;
    return dict;
}

TranslatedStringPtr TranslatedString::Get(std::string_view text) {
    auto& dict = Dict();
    if (auto it = dict.find(text); it != dict.end()) return it->second;
    std::string key(text);
    if (key.find('"') != std::string::npos) {
        std::erase(key, '"');
        if (auto it = dict.find(key); it != dict.end()) return it->second;
    }
    auto made = std::make_shared<TranslatedString>(key);
    dict.emplace(key, made);
    return made;
}

std::string TranslatedString::ToString() const {
    return Category.empty() ? TString : Category + "|" + TString;
}
