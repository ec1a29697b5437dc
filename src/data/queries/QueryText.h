#pragma once
// Small helpers shared by the row queries: the loaded tables, texts of keys and columns, and the
// shared builder.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CommonValue.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/StringStringArray.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "platform/engine/Random.h"

namespace query_text {

// The table of a row class.
template <class TConfig>
TConfig* Table() {
    return ConfigManager::Instance().GetConfig<TConfig>();
}

// One of an entry's texts, at random; empty for an empty entry.
inline std::string RandomOf(const StringStringArray& entry) {
    if (entry.Array.empty()) return {};
    return MyString::ToText(entry.Array[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(entry.Array.size())))]);
}

// The text of a key ("Category|Key") with its markup expanded.
inline std::string Key(std::string_view key) {
    return TranslatedString::Get(key)->ToString();
}
inline std::string Of(const TranslatedStringPtr& t) {
    return t ? t->ToString() : std::string();
}
inline std::string Pun(std::string_view name) {
    return TranslatedString::Punctuation(name)->ToString();
}

inline std::vector<std::string> Texts(const std::vector<MyStringPtr>& column) {
    std::vector<std::string> texts;
    texts.reserve(column.size());
    for (const auto& v : column) texts.push_back(MyString::ToText(v));
    return texts;
}

// The shared builder, emptied on entry and after its text is taken.
class SharedBuilder {
public:
    SharedBuilder() { CommonValue::SB.clear(); }
    ~SharedBuilder() { CommonValue::SB.clear(); }
    SharedBuilder(const SharedBuilder&) = delete;
    SharedBuilder& operator=(const SharedBuilder&) = delete;
    SharedBuilder& operator<<(std::string_view text) {
        CommonValue::SB += text;
        return *this;
    }
    SharedBuilder& Line(std::string_view text = {}) {
        CommonValue::SB += text;
        CommonValue::SB += '\n';
        return *this;
    }
    std::string Take() { return std::move(CommonValue::SB); }
};

}  // namespace query_text
