#pragma once
// A text key "Category|Key" that becomes player-visible text only when turned into text: looked up
// in the localization store, then expanded by the text markup (constants, nested texts, table
// fields, keywords, the round, damage numbers, line breaks, small calculations). Every key text has
// one shared instance, which holds only the key, so it follows later changes of texts and constants.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Reflected.h"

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

    // The shared instance of a key text; a key with double quotes finds the one without them.
    static TranslatedStringPtr Get(std::string_view text);
    // The text of a punctuation mark: the key "Punctuation|" + pun.
    static TranslatedStringPtr Punctuation(std::string_view pun);
    bool IsValid() const { return !TString.empty(); }

    // The localized text with all markup expanded (ToString(true)).
    std::string ToString() const;
    // With isReplace_DX_ false the damage tags "[D:n]" stay for an enclosing text to fill in.
    std::string ToString(bool isReplace_DX_) const;
    explicit operator std::string() const { return ToString(); }

    // The text with each "[p]" replaced by the next argument (the last one repeats), calculations
    // redone, then "{0}", "{1}"... filled in. Braces that come from an argument stay literal.
    std::string ToStringFormat(const std::vector<std::any>& args) const;
    template <class... A>
    std::string ToStringFormat(const A&... args) const {
        return ToStringFormat(std::vector<std::any>{FormatArg(args)...});
    }

    // The text with "[Ref:path]" read from obj (only members the field registry lists as readable)
    // and "[D:n]" as a card object's predicted damage (n itself for any other object).
    std::string ToStringWithObject(const std::any& obj) const;
    // The registry is named through a parameter so that only callers need its full header.
    template <class T, class Registry = FieldRegistry>
    std::string ToStringWithObject(T* obj) const {
        if constexpr (std::is_class_v<T>) Registry::Get().template Of<std::remove_cv_t<T>>();
        return ToStringWithObject(std::any(obj));
    }

    // Replaces every "[op:a|b|...]" (op one of / % * + -) by its integer result, innermost first.
    static std::string CalculateOperator(std::string_view input);

    // Each writes a cyan debug line and returns this instance.
    const TranslatedString& LogLocalization() const;
    const TranslatedString& LogCategory() const;
    const TranslatedString& LogKey() const;
    const TranslatedString& LogWithParams(const std::vector<std::any>& args) const;
    const TranslatedString& LogWithObject(const std::any& obj) const;

private:
    template <class A>
    static std::any FormatArg(const A& arg) {
        if constexpr (std::is_convertible_v<const A&, std::string_view>)
            return std::any(std::string(std::string_view(arg)));
        else
            return std::any(arg);
    }

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Cache = std::unordered_map<std::string, TranslatedStringPtr, KeyHash, std::equal_to<>>;
    // The cache of every instance made, never cleared.
    static Cache& TranslatedStringDict();
};
