#pragma once
// A text key "Category|Key" that becomes player-visible text when turned into text. Every key text
// has one shared instance. (Lookup in the localization store and the markup come with the
// localization code; until then the text of a key is the key itself.)
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/FieldRegistry.h"

class TranslatedString;
using TranslatedStringPtr = std::shared_ptr<TranslatedString>;

class TranslatedString {
public:
    REFLECTED(TranslatedString);
    TranslatedString() = default;
    // Splits at the first "|": the category before it, the key up to a second one.
    explicit TranslatedString(std::string_view text);
    virtual ~TranslatedString() = default;

    std::string Category;
    std::string TString;

    // The shared instance of a key text; double quotes in the text are dropped.
    static TranslatedStringPtr Get(std::string_view text);
    bool IsValid() const { return !TString.empty(); }
    std::string ToString() const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Cache = std::unordered_map<std::string, TranslatedStringPtr, KeyHash, std::equal_to<>>;
    static Cache& Dict();
};
