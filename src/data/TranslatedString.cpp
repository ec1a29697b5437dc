#include "data/TranslatedString.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "core/CommonValue.h"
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

const platform::Regex& Pattern(const char* pattern) {
    // Patterns are few and fixed; compiled once each.
    static std::unordered_map<const char*, platform::Regex> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end()) it = compiled.emplace(pattern, platform::Regex::CompileOrThrow(pattern)).first;
    return it->second;
}

// Replaces every match of the pattern in one left-to-right pass; the text is scanned only when it
// holds the tag's opening, which keeps plain texts cheap.
std::string ReplaceTags(std::string text, std::string_view opening, const char* pattern,
                        const platform::Regex::Evaluator& evaluator) {
    if (text.find(opening) == std::string::npos) return text;
    return Pattern(pattern).Replace(text, evaluator);
}

// The inside of a tag "[Head:inner]".
std::string_view Inner(const std::string& tag, std::size_t headLength) {
    return std::string_view(tag).substr(headLength, tag.size() - headLength - 1);
}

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

std::string ConstantText(const std::string& inner) {
    auto [id, field] = SplitBar(inner);
    auto row = ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem(id);
    if (!row) throw DataError(fmt::format("ConfigVal has no row {0} and no \"default\" row", id));
    const TypeDesc* type = FieldRegistry::Get().Of<ItemConfigVal>();
    return FieldText(type, row.get(), field, "ConfigVal");
}

std::string TableFieldText(const std::string& tag) {
    auto colon = tag.find(':');
    std::string tableName = tag.substr(1, colon - 1);
    auto [id, field] = SplitBar(Inner(tag, colon + 1));
    IConfigBase* table = ConfigManager::Instance().GetConfig(tableName);
    auto row = table->GetItemBase(id);
    if (!row) throw DataError(fmt::format("{0} has no row {1} and no \"default\" row", tableName, id));
    ObjectRef ref = FieldRegistry::Get().RefOf(std::any(row.get()));
    const TypeDesc* type = ref ? ref.type : table->ItemConfigType();
    const MemberDesc* m = type->FindField(field);
    if (!m || !m->readable) throw DataError(fmt::format("{0} has no field {1}", tableName, field));
    return FieldRegistry::Get().TextOf(type->Get(ref ? ref.ptr : row.get(), *m));
}

std::string DropLeadingZeros(std::string_view digits) {
    auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

bool ParseFloat(std::string_view text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Calculate(const std::string& tag) {
    char op = tag[1];
    std::vector<std::string> numbers = Util::Split(Inner(tag, 3), '|');
    float x = 0;
    ParseFloat(numbers.front(), x);
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        float y = 0;
        ParseFloat(numbers[i], y);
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
            default:
                x = std::fmod(x, y);
                break;
        }
    }
    return fmt::format("{}", Util::Float2Int(x));
}

bool HasOperatorOpening(std::string_view text) {
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1))
        if (at + 2 < text.size() && text[at + 2] == ':' &&
            std::string_view("/%*+-").find(text[at + 1]) != std::string_view::npos)
            return true;
    return false;
}

// ---- composite formatting: "{index[,alignment][:format]}", "{{" and "}}" ----

std::string FormatNumber(double value, char kind, int digits, bool integral) {
    switch (kind) {
        case 'D':
            if (!integral) return {};
            return fmt::format("{0}{1:0{2}}", value < 0 ? "-" : "", static_cast<long long>(std::fabs(value)),
                               digits);
        case 'F':
            return fmt::format("{0:.{1}f}", value, digits);
        case 'N': {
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
    int digits = -1;
    if (format.size() > 1) {
        auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
        if (ec != std::errc() || end != format.data() + format.size()) return text;
    }
    double value = 0;
    bool integral = true;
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
        auto close = format.find('}', i);
        std::string_view body =
            close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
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
            out += '{';
            continue;
        }
        std::string value = FormatArgument(args[index], style);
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
    std::string text = TString;
    LocalizationManager::Instance().GetText(Category, text);
    if (text.find('[') == std::string::npos) return text;

    text = ReplaceTags(
        std::move(text), "[V:", CommonValue::ValRegexPattern,
        [](const platform::RegexMatch& m) { return ConstantText(std::string(Inner(m.Value(), 3))); });
    text =
        ReplaceTags(std::move(text), "[L:", CommonValue::LocalizationRegexPattern,
                    [](const platform::RegexMatch& m) { return Get(Inner(m.Value(), 3))->ToString(false); });
    text = ReplaceTags(std::move(text), "[Config", CommonValue::ConfigRegexPattern,
                       [](const platform::RegexMatch& m) { return TableFieldText(m.Value()); });
    text = ReplaceTags(std::move(text), "[KW:", CommonValue::KeywordRegexPattern,
                       [](const platform::RegexMatch& m) {
                           return KeywordManager::Instance().GetKeyword(std::string(Inner(m.Value(), 4)));
                       });
    text = ReplaceTags(std::move(text), "[ri]", CommonValue::RoundIndexRegexPattern,
                       [](const platform::RegexMatch&) {
                           return fmt::format("{}", GameHooks::CurrentRoundIndex ? GameHooks::CurrentRoundIndex() : 0);
                       });
    if (isReplace_DX_)
        text =
            ReplaceTags(std::move(text), "[D:", CommonValue::DamageRegexPattern,
                        [](const platform::RegexMatch& m) { return DropLeadingZeros(Inner(m.Value(), 3)); });
    text = ReplaceTags(std::move(text), "[n]", CommonValue::NewLineRegexPattern,
                       [](const platform::RegexMatch&) { return std::string("\n"); });
    return CalculateOperator(text);
}

std::string TranslatedString::CalculateOperator(std::string_view input) {
    std::string text(input);
    const platform::Regex& pattern = Pattern(CommonValue::OperatorRegexPattern);
    while (HasOperatorOpening(text)) {
        bool replaced = false;
        text = pattern.Replace(text, [&](const platform::RegexMatch& m) {
            replaced = true;
            return Calculate(m.Value());
        });
        if (!replaced) break;
    }
    return text;
}

std::string TranslatedString::ToStringFormat(const std::vector<std::any>& args) const {
    if (args.empty()) return ToString();
    std::string s = ToString();
    std::string withArgs;
    withArgs.reserve(s.size());
    std::size_t next = 0, copied = 0;
    for (std::size_t at = s.find("[p]"); at != std::string::npos; at = s.find("[p]", at + 3)) {
        withArgs.append(s, copied, at - copied);
        // Escaped so that the composite formatting below keeps an argument's braces as text.
        withArgs += EscapeBraces(FieldRegistry::Get().TextOf(args[std::min(next, args.size() - 1)]));
        ++next;
        copied = at + 3;
    }
    withArgs.append(s, copied);
    return CompositeFormat(CalculateOperator(withArgs), args);
}

std::string TranslatedString::ToStringWithObject(const std::any& obj) const {
    std::string s = ToString(false);
    s = ReplaceTags(
        std::move(s), "[Ref:", CommonValue::ReflectionRegexPattern, [&](const platform::RegexMatch& m) {
            std::string path(Inner(m.Value(), 5));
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
            Logger::LogError(
                fmt::format("Text \"{0}\": [Ref:{1}] cannot be read ({2})", TString, path, problem));
            return m.Value();
        });
    const Card* card = GameHooks::CardOf ? GameHooks::CardOf(obj) : nullptr;
    s = ReplaceTags(std::move(s), "[D:", CommonValue::DamageRegexPattern, [&](const platform::RegexMatch& m) {
        std::string digits = DropLeadingZeros(Inner(m.Value(), 3));
        int base = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), base);
        if (!card || ec != std::errc() || end != digits.data() + digits.size()) return digits;
        return fmt::format("{}", GameHooks::PredictCardDamage(card, base));
    });
    return CalculateOperator(s);
}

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
