/*
 * Turns a category and key into displayed text: it looks the key up in the localization store,
 * expands bracket tags in a fixed order of passes and computes operator tags last. Matchers
 * measure a tag, ReplaceTags walks the text, and evaluators fetch the values from tables, keywords
 * or game hooks. Get hands out shared objects from one process-wide cache. ToStringFormat and
 * ToStringWithObject start from ToString, add arguments or an object's members, then calculate
 * again. A missing constant or table row throws DataError, while a malformed placeholder or
 * unreadable member is logged and stays in the text.
 */
#include "data/TranslatedString.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "core/GameHooks.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/KeywordManager.h"
#include "data/LocalizationManager.h"
#include "platform/regex/Regex.h"

void TranslatedString::Reflect(ClassBuilder<TranslatedString>& r) {
    REFLECT_FIELDS(r, Category, TString);
}
REGISTER_REFLECTED(TranslatedString);

namespace {

// Each tag kind is matched by hand exactly as its pattern in CommonValue reads: every pattern is a
// fixed opening and runs of one character class, so a match starting at a given "[" is unique. That
// spares the regex engine's match records and keeps expansion close to the cost of copying the text.
// A matcher gives the length of the tag at the start of `s`, or 0 when none starts there.
using TagMatcher = std::size_t (*)(std::string_view s);

bool IsWordChar(char c) {  // [A-Za-z0-9_-]
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentStart(char c) {  // [A-Za-z_]
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) {  // [A-Za-z0-9_]
    return IsIdentStart(c) || IsDigit(c);
}

// The end of a non-empty run of characters of one class from `at`, or npos when the run is empty.
template <class Pred>
std::size_t Run(std::string_view s, std::size_t at, Pred pred) {
    std::size_t end = at;
    while (end < s.size() && pred(s[end])) ++end;
    return end == at ? std::string_view::npos : end;
}
// Gives the position after `c`, or npos. The bound is tested first, so an npos from an earlier
// step may be passed in as `at`.
std::size_t Expect(std::string_view s, std::size_t at, char c) {
    return at < s.size() && s[at] == c ? at + 1 : std::string_view::npos;
}

// opening word "|" word "]", the opening given ("[V:", "[L:")
std::size_t MatchWordPairTag(std::string_view s, std::size_t openingLength) {
    // Traced on "[V:ab|Int]" with openingLength 3: the first word ends at 5, the bar moves on to
    // 6, the second word ends at 9 and the bracket gives the length 10.
    std::size_t at = Run(s, openingLength, IsWordChar);
    if (at != std::string_view::npos) at = Expect(s, at, '|');
    if (at != std::string_view::npos) at = Run(s, at, IsWordChar);
    if (at != std::string_view::npos) at = Expect(s, at, ']');
    return at == std::string_view::npos ? 0 : at;
}
std::size_t MatchConstantTag(std::string_view s) {  // \[V:w+\|w+\]
    return s.starts_with("[V:") ? MatchWordPairTag(s, 3) : 0;
}
std::size_t MatchLocalizationTag(std::string_view s) {  // \[L:w+\|w+\]
    return s.starts_with("[L:") ? MatchWordPairTag(s, 3) : 0;
}
std::size_t MatchConfigTag(std::string_view s) {  // \[Configw+:w+\|w+\]
    if (!s.starts_with("[Config")) return 0;
    // At least one word character must follow "[Config", so "[Config:a|b]" is no tag.
    std::size_t at = Run(s, 7, IsWordChar);
    if (at != std::string_view::npos) at = Expect(s, at, ':');
    return at == std::string_view::npos ? 0 : MatchWordPairTag(s, at);
}
std::size_t MatchKeywordTag(std::string_view s) {  // \[KW:w+\]
    if (!s.starts_with("[KW:")) return 0;
    std::size_t at = Run(s, 4, IsWordChar);
    if (at != std::string_view::npos) at = Expect(s, at, ']');
    return at == std::string_view::npos ? 0 : at;
}
std::size_t MatchDamageTag(std::string_view s) {  // \[D:[0-9]+\]
    if (!s.starts_with("[D:")) return 0;
    std::size_t at = Run(s, 3, IsDigit);
    if (at != std::string_view::npos) at = Expect(s, at, ']');
    return at == std::string_view::npos ? 0 : at;
}
std::size_t MatchRoundIndexTag(std::string_view s) {
    return s.starts_with("[ri]") ? 4 : 0;
}
std::size_t MatchNewLineTag(std::string_view s) {
    return s.starts_with("[n]") ? 3 : 0;
}
// -?digits(.digits)? ; the end, or npos
std::size_t MatchNumber(std::string_view s, std::size_t at) {
    // Accepts "-2.5" whole. In "3." no digit follows the dot, so the number ends before it and the
    // caller then finds neither a bar nor a bracket.
    if (at < s.size() && s[at] == '-') ++at;
    at = Run(s, at, IsDigit);
    if (at == std::string_view::npos) return at;
    if (at + 1 < s.size() && s[at] == '.' && IsDigit(s[at + 1])) at = Run(s, at + 1, IsDigit);
    return at;
}
std::size_t MatchOperatorTag(std::string_view s) {  // \[[/%*+-]:number(\|number)+\]
    if (s.size() < 3 || s[0] != '[' || std::string_view("/%*+-").find(s[1]) == std::string_view::npos ||
        s[2] != ':')
        return 0;
    std::size_t at = MatchNumber(s, 3);
    // Counts the operands after the first. "[+:5]" has none and stays as text, since a calculation
    // needs at least two numbers.
    int more = 0;
    while (at != std::string_view::npos && at < s.size() && s[at] == '|') {
        at = MatchNumber(s, at + 1);
        ++more;
    }
    if (at == std::string_view::npos || more == 0) return 0;
    at = Expect(s, at, ']');
    return at == std::string_view::npos ? 0 : at;
}
std::size_t MatchReflectionTag(std::string_view s) {  // \[Ref:ident((\.|\|)[A-Za-z0-9_]+)*\]
    // The size is tested before s[5] is read. That character must start an identifier, so the Run
    // below cannot come back empty.
    if (!s.starts_with("[Ref:") || s.size() < 6 || !IsIdentStart(s[5])) return 0;
    std::size_t at = Run(s, 5, IsIdentChar);
    // Each separator needs a non-empty name behind it, so "[Ref:a.]" and "[Ref:a..b]" are no tags.
    while (at < s.size() && (s[at] == '.' || s[at] == '|')) {
        at = Run(s, at + 1, IsIdentChar);
        if (at == std::string_view::npos) return 0;
    }
    at = Expect(s, at, ']');
    return at == std::string_view::npos ? 0 : at;
}

// Replaces every tag in one left-to-right pass, in place; replaced text is not searched again.
// `opening` is what every such tag starts with, so texts without it cost one search. `replaced`
// counts the tags.
template <class Evaluator>
std::string ReplaceTags(std::string text, std::string_view opening, TagMatcher match, Evaluator&& evaluator,
                        int* replaced = nullptr) {
    for (std::size_t at = text.find(opening); at != std::string::npos;) {
        std::size_t length = match(std::string_view(text).substr(at));
        if (length == 0) {
            // An opening that starts no valid tag stays in place. Moving on by one character only
            // lets a tag nested inside it still be found.
            at = text.find(opening, at + 1);
            continue;
        }
        // The evaluator sees a view into `text`, so its result must be a string of its own before
        // replace moves the characters.
        std::string value = evaluator(std::string_view(text).substr(at, length));
        text.replace(at, length, value);
        if (replaced) ++*replaced;
        // Going on behind the inserted value means that a value holding its own kind of tag cannot
        // loop within this pass.
        at = text.find(opening, at + value.size());
    }
    return text;
}

// The inside of a tag "[Head:inner]".
std::string_view Inner(std::string_view tag, std::size_t headLength) {
    // Cuts the head and the closing bracket: "[KW:burn]" with headLength 4 gives "burn".
    return tag.substr(headLength, tag.size() - headLength - 1);
}

// Splits at the first bar. Without one, npos + 1 wraps to 0 and both halves hold the whole text;
// the matchers let only tags with a bar get here.
std::pair<std::string, std::string> SplitBar(std::string_view inner) {
    auto bar = inner.find('|');
    return {std::string(inner.substr(0, bar)), std::string(inner.substr(bar + 1))};
}

std::string FieldText(const TypeDesc* rowType, const void* row, const std::string& field,
                      const std::string& where) {
    const MemberDesc* m = rowType ? rowType->FindField(field) : nullptr;
    if (!m) throw DataError(fmt::format("{0} has no field {1}", where, field));
    return FieldRegistry::Get().TextOf(rowType->Get(row, *m));
}

// A null config value gives an empty text instead of failing.
template <class P>
std::string ValueText(const P& value) {
    return value ? value->ToString() : std::string();
}

// Takes the row id before the bar and the column after it: "ab|Int" reads the Int column of row
// "ab".
std::string ConstantText(const std::string& inner) {
    auto [id, field] = SplitBar(inner);
    auto row = ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem(id);
    if (!row) throw DataError(fmt::format("ConfigVal has no row {0} and no \"default\" row", id));
    // The value columns, which nearly every tag names, without a lookup by name.
    if (field == "Int") return ValueText(row->Int);
    if (field == "Float") return ValueText(row->Float);
    if (field == "Bool") return ValueText(row->Bool);
    if (field == "String") return ValueText(row->String);
    const TypeDesc* type = FieldRegistry::Get().Of<ItemConfigVal>();
    return FieldText(type, row.get(), field, "ConfigVal");
}

// The text form of a field value; config values and plain values directly, the rest by the registry.
std::string ValueTextOf(const std::any& value) {
    // any_cast on a pointer returns null for another type instead of throwing, so each test falls
    // through to the next.
    if (auto* p = std::any_cast<MyStringPtr>(&value)) return ValueText(*p);
    if (auto* p = std::any_cast<MyIntPtr>(&value)) return ValueText(*p);
    if (auto* p = std::any_cast<MyFloatPtr>(&value)) return ValueText(*p);
    if (auto* p = std::any_cast<MyBoolPtr>(&value)) return ValueText(*p);
    if (auto* p = std::any_cast<std::string>(&value)) return *p;
    return FieldRegistry::Get().TextOf(value);
}

std::string TableFieldText(std::string_view tag) {
    // In "[ConfigAb:7|Name]" the colon is at 9, so the table name is "ConfigAb", prefix included,
    // and Inner drops the 10 characters through the colon, leaving "7|Name".
    auto colon = tag.find(':');
    std::string tableName(tag.substr(1, colon - 1));
    auto [id, field] = SplitBar(Inner(tag, colon + 1));
    IConfigBase* table = ConfigManager::Instance().GetConfig(tableName);
    auto row = table->GetItemBase(id);
    if (!row) throw DataError(fmt::format("{0} has no row {1} and no \"default\" row", tableName, id));
    // Rows are made of the table's row class; anything else is found by its run-time type.
    const TypeDesc* type = table->ItemConfigType();
    // dynamic_cast to void* gives the address of the complete object, which can differ from the
    // base pointer; the reflected getter takes an untyped address, so it must fit the type used.
    void* obj = dynamic_cast<void*>(row.get());
    if (!type || std::type_index(typeid(*row)) != type->type) {
        ObjectRef ref = FieldRegistry::Get().RefOf(std::any(row.get()));
        type = ref ? ref.type : type;
        obj = ref ? ref.ptr : row.get();
    }
    const MemberDesc* m = type->FindField(field);
    if (!m || !m->readable) throw DataError(fmt::format("{0} has no field {1}", tableName, field));
    return ValueTextOf(type->Get(obj, *m));
}

std::string DropLeadingZeros(std::string_view digits) {
    // "007" gives "7", and "000" keeps one zero instead of becoming empty.
    auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

bool ParseFloat(std::string_view text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Folds the operands from left to right: "[-:10|3|2]" gives 10 - 3 = 7, then 7 - 2 = 5.
// MatchOperatorTag has already checked the sign at index 1 and the numbers from index 3.
std::string Calculate(std::string_view tag) {
    char op = tag[1];
    std::string_view numbers = Inner(tag, 3);
    // Takes the next operand off the front of `numbers`; taking the last one leaves it empty,
    // which ends the loop below.
    auto next = [&numbers] {
        std::size_t bar = numbers.find('|');
        std::string_view number = numbers.substr(0, bar);
        numbers = bar == std::string_view::npos ? std::string_view() : numbers.substr(bar + 1);
        return number;
    };
    float x = 0;
    ParseFloat(next(), x);
    while (!numbers.empty()) {
        float y = 0;
        ParseFloat(next(), y);
        switch (op) {
            case '+':
                x = x + y;
                break;
            case '-':
                x = x - y;
                break;
            case '*':
                x = x * y;
                break;
            case '/':
                x = x / y;
                break;
            // Only "%" is left, as the matcher admits no other sign. fmod keeps the sign of the
            // first operand, so -7 and 3 give -1.
            default:
                x = std::fmod(x, y);
                break;
        }
    }
    char digits[16];
    // Each result passes through Float2Int, so a nested calculation hands a whole number to the
    // outer one, without its fraction.
    auto end = std::to_chars(digits, digits + sizeof digits, Util::Float2Int(x)).ptr;
    return std::string(digits, end);
}

// ---- composite formatting: "{index[,alignment][:format]}", "{{" and "}}" ----

std::string FormatNumber(double value, char kind, int digits, bool integral) {
    // An empty result means that the format does not fit the value; FormatArgument then falls back
    // to the plain text.
    switch (kind) {
        case 'D':
            if (!integral) return {};
            // The sign is written apart so that the zeros pad the digits alone: -5 with 3 digits
            // gives "-005".
            return fmt::format("{0}{1:0{2}}", value < 0 ? "-" : "", static_cast<long long>(std::fabs(value)),
                               digits);
        case 'F':
            return fmt::format("{0:.{1}f}", value, digits);
        case 'N': {
            // Grouping uses the absolute value so that a sign is not counted as a digit. For
            // 1234567.891 with 2 digits `whole` is "1234567"; commas go in at 4, then at 1, giving
            // "1,234,567.89". Working from right to left leaves the positions still to come
            // unshifted.
            std::string plain = fmt::format("{0:.{1}f}", std::fabs(value), digits);
            auto dot = plain.find('.');
            std::string whole = plain.substr(0, dot);
            for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
            return (value < 0 ? "-" : "") + whole + (dot == std::string::npos ? "" : plain.substr(dot));
        }
        case 'P':
            return FormatNumber(value * 100, 'N', digits, false) + "%";
        default:
            return {};
    }
}

std::string FormatArgument(const std::any& arg, std::string_view format) {
    std::string text = FieldRegistry::Get().TextOf(arg);
    if (format.empty()) return text;
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // A negative value means that no precision was given. "F1" sets 1, while "Fx" is no valid
    // format and returns the plain text.
    int digits = -1;
    if (format.size() > 1) {
        auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
        if (ec != std::errc() || end != format.data() + format.size()) return text;
    }
    double value = 0;
    bool integral = true;
    // Only these four number types are formatted; any other argument keeps its plain text whatever
    // the style. `integral` lets D refuse floating-point values.
    if (auto* i = std::any_cast<int>(&arg))
        value = *i;
    else if (auto* l = std::any_cast<long long>(&arg))
        value = static_cast<double>(*l);
    else if (auto* f = std::any_cast<float>(&arg))
        value = *f, integral = false;
    else if (auto* d = std::any_cast<double>(&arg))
        value = *d, integral = false;
    else
        return text;
    // Without a precision D adds no zeros, and the other kinds show two decimals.
    if (digits < 0) digits = kind == 'D' ? 0 : 2;
    std::string formatted = FormatNumber(value, kind, digits, integral);
    return formatted.empty() ? text : formatted;
}

// Malformed placeholders stay as written (with one error line) rather than ending the game.
std::string CompositeFormat(std::string_view format, const std::vector<std::any>& args) {
    std::string out;
    out.reserve(format.size());
    bool malformed = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}')
                ++i;
            else
                malformed = true;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // A missing closing brace leaves `body` empty, which fails the test of `ok` below.
        auto close = format.find('}', i);
        std::string_view body =
            close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
        // For "{0,6:F1}" `style` is "F1", `head` is "0,6", the index is 0 and the width 6; an
        // argument of 2.5 becomes "2.5" with three spaces in front.
        auto colon = body.find(':');
        std::string_view style = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
        std::string_view head = body.substr(0, colon);
        auto comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        int index = -1, width = 0;
        auto [ie, iec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        bool ok = !body.empty() && iec == std::errc() && ie == indexText.data() + indexText.size() &&
                  index >= 0 && static_cast<std::size_t>(index) < args.size();
        if (ok && comma != std::string_view::npos) {
            std::string_view w = head.substr(comma + 1);
            auto [we, wec] = std::from_chars(w.data(), w.data() + w.size(), width);
            ok = wec == std::errc() && we == w.data() + w.size();
        }
        if (!ok) {
            malformed = true;
            // Only the opening brace is written here; the loop then copies what follows as
            // ordinary text, so the placeholder shows as it was.
            out += '{';
            continue;
        }
        std::string value = FormatArgument(args[index], style);
        // A positive width aligns right and a negative one left. Longer values are not cut.
        std::size_t pad = static_cast<std::size_t>(std::abs(width));
        if (value.size() < pad) {
            std::string fill(pad - value.size(), ' ');
            value = width > 0 ? fill + value : value + fill;
        }
        out += value;
        i = close;
    }
    if (malformed) Logger::LogError(fmt::format("Text format \"{0}\" has a malformed placeholder", format));
    return out;
}

// Turns "{a}" into "{{a}}", which CompositeFormat reads back as "{a}".
std::string EscapeBraces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '{' || c == '}') out += c;
    }
    return out;
}

}  // namespace

// "UI|Start|x" gives the category "UI" and the key "Start"; anything after a second bar is
// dropped. Without a bar the whole text is the key.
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

TranslatedString::Cache& TranslatedString::TranslatedStringDict() {
    // Never cleared: a reloaded table shares its texts with the old one.
    static Cache dict;
    return dict;
}

TranslatedStringPtr TranslatedString::Get(std::string_view text) {
    auto& dict = TranslatedStringDict();
    if (auto it = dict.find(text); it != dict.end()) return it->second;
    // Quotes are dropped, so UI|"Ok" and UI|Ok share one object. Only the cleaned key is stored,
    // so the quoted form is found by the second lookup.
    std::string key(text);
    if (key.find('"') != std::string::npos) {
        std::erase(key, '"');
        if (auto it = dict.find(key); it != dict.end()) return it->second;
    }
    auto made = std::make_shared<TranslatedString>(key);
    dict.emplace(key, made);
    return made;
}

TranslatedStringPtr TranslatedString::Punctuation(std::string_view pun) {
    return Get(fmt::format("Punctuation|{0}", pun));
}

std::string TranslatedString::ToString() const {
    return ToString(true);
}

std::string TranslatedString::ToString(bool isReplace_DX_) const {
    if (TString.empty()) return {};
    std::string text;
    // The common case, one category, without copying the key first.
    const LocalizationManager& store = LocalizationManager::Instance();
    if (const OrderedTextMap* texts =
            Category.empty() || Category == "-" ? nullptr : store.FindCategory(Category)) {
        const std::string* found = texts->Find(TString);
        // A key missing from its category shows as the key itself.
        text = found ? *found : TString;
    } else {
        text = TString;
        store.GetText(Category, text);
    }
    // All tag kinds open with "[", so a text without one needs no pass.
    if (text.find('[') == std::string::npos) return text;

    // Each pass sees what earlier ones inserted: a constant's text may hold a "[Config" tag, but a
    // "[V:" tag inside a table value stays, since the constant pass is over. Changing the order
    // changes what can nest.
    text = ReplaceTags(std::move(text), "[V:", MatchConstantTag,
                       [](std::string_view tag) { return ConstantText(std::string(Inner(tag, 3))); });
    // The nested text keeps its damage tags, leaving them to this call's own damage pass or, when
    // this call keeps them too, to ToStringWithObject.
    text = ReplaceTags(std::move(text), "[L:", MatchLocalizationTag,
                       [](std::string_view tag) { return Get(Inner(tag, 3))->ToString(false); });
    text = ReplaceTags(std::move(text), "[Config", MatchConfigTag,
                       [](std::string_view tag) { return TableFieldText(tag); });
    text = ReplaceTags(std::move(text), "[KW:", MatchKeywordTag, [](std::string_view tag) {
        return KeywordManager::Instance().GetKeyword(std::string(Inner(tag, 4)));
    });
    text = ReplaceTags(std::move(text), "[ri]", MatchRoundIndexTag, [](std::string_view) {
        return fmt::format("{}", GameHooks::CurrentRoundIndex ? GameHooks::CurrentRoundIndex() : 0);
    });
    if (isReplace_DX_)
        text = ReplaceTags(std::move(text), "[D:", MatchDamageTag,
                           [](std::string_view tag) { return DropLeadingZeros(Inner(tag, 3)); });
    text = ReplaceTags(std::move(text), "[n]", MatchNewLineTag,
                       [](std::string_view) { return std::string("\n"); });
    return CalculateOperator(text);
}

std::string TranslatedString::CalculateOperator(std::string_view input) {
    std::string text(input);
    // Only numbers fit between the brackets, so each pass settles the innermost calculations.
    for (;;) {
        // "[*:2|[+:1|3]]" first becomes "[*:2|4]", because the outer tag does not match while a
        // bracket stands among its numbers. The second pass gives "8", and the third replaces
        // nothing and ends the loop.
        int replaced = 0;
        text = ReplaceTags(std::move(text), "[", MatchOperatorTag, Calculate, &replaced);
        if (replaced == 0) return text;
    }
}

std::string TranslatedString::ToStringFormat(const std::vector<std::any>& args) const {
    // Without arguments the composite formatting is skipped, so braces stay exactly as written,
    // "{{" included.
    if (args.empty()) return ToString();
    std::string s = ToString();
    std::string withArgs;
    withArgs.reserve(s.size());
    std::size_t next = 0, copied = 0;
    // Arguments fill the "[p]" marks in order and the last one repeats: with a and b, three marks
    // become a, b, b.
    for (std::size_t at = s.find("[p]"); at != std::string::npos; at = s.find("[p]", at + 3)) {
        withArgs.append(s, copied, at - copied);
        // Escaped so that the composite formatting below keeps an argument's braces as text.
        withArgs += EscapeBraces(FieldRegistry::Get().TextOf(args[std::min(next, args.size() - 1)]));
        ++next;
        copied = at + 3;
    }
    withArgs.append(s, copied);
    // Calculating after the marks are filled lets "[+:[p]|1]" with 4 give 5. Placeholders are
    // filled later still, so an operator tag around "{0}" is not calculated.
    return CompositeFormat(CalculateOperator(withArgs), args);
}

std::string TranslatedString::ToStringWithObject(const std::any& obj) const {
    std::string s = ToString(false);
    s = ReplaceTags(std::move(s), "[Ref:", MatchReflectionTag, [&](std::string_view tag) {
        // The path is split at "." only, so a "|" stays inside its step when GetValueAny receives
        // it.
        std::string path(Inner(tag, 5));
        std::any value;
        std::string problem;
        try {
            // Only members the registry lists as readable are reachable: texts may come from mods.
            if (Util::GetValueAny(obj, Util::Split(path, '.'), value))
                return FieldRegistry::Get().TextOf(value);
            problem = "no readable member on this path";
        } catch (const std::exception& e) {
            problem = e.what();
        }
        Logger::LogError(fmt::format("Text \"{0}\": [Ref:{1}] cannot be read ({2})", TString, path, problem));
        // Putting the tag back unchanged keeps the bad path visible while the rest of the text is
        // still expanded.
        return std::string(tag);
    });
    const Card* card = GameHooks::CardOf ? GameHooks::CardOf(obj) : nullptr;
    s = ReplaceTags(std::move(s), "[D:", MatchDamageTag, [&](std::string_view tag) {
        std::string digits = DropLeadingZeros(Inner(tag, 3));
        int base = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), base);
        // Without a card, or with a number too large for int, the digits themselves are shown:
        // "[D:007]" becomes "7".
        if (!card || ec != std::errc() || end != digits.data() + digits.size()) return digits;
        return fmt::format("{}", GameHooks::PredictCardDamage(card, base));
    });
    // "[Ref:" and "[D:" tags inside an operator tag have only now become numbers, so the
    // calculation ToString made could not settle it.
    return CalculateOperator(s);
}

// Returns the object so that calls can be chained. The text is built in full, so a missing
// constant row throws DataError from here too.
const TranslatedString& TranslatedString::LogLocalization() const {
    Logger::LogCyan(ToString());
    return *this;
}
const TranslatedString& TranslatedString::LogCategory() const {
    Logger::LogCyan(Category);
    return *this;
}
const TranslatedString& TranslatedString::LogKey() const {
    Logger::LogCyan(TString);
    return *this;
}
const TranslatedString& TranslatedString::LogWithParams(const std::vector<std::any>& args) const {
    Logger::LogCyan(ToStringFormat(args));
    return *this;
}
const TranslatedString& TranslatedString::LogWithObject(const std::any& obj) const {
    Logger::LogCyan(ToStringWithObject(obj));
    return *this;
}
