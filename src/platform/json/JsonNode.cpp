#include "platform/json/JsonNode.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace platform {

struct JsonNode::Data {
    using Member = std::pair<std::string, std::shared_ptr<Data>>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;
    // Small objects are searched in order; bigger ones (saves, keyed tables) get a lookup table.
    static constexpr std::size_t kIndexFrom = 16;

    explicit Data(JsonKind k) : kind(k) {}

    JsonKind kind;
    bool boolean = false;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;  // a string's value, or a float's text as read or formatted
    std::vector<std::shared_ptr<Data>> items;
    std::vector<Member> members;
    mutable std::unique_ptr<Index> index;

    std::ptrdiff_t Find(std::string_view key) const {
        if (members.size() >= kIndexFrom) {
            if (!index) {
                index = std::make_unique<Index>();
                for (std::size_t i = 0; i < members.size(); ++i) index->emplace(members[i].first, i);
            }
            auto it = index->find(key);
            return it == index->end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
        }
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].first == key) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    // A repeated key keeps its first position and takes the latest value; true when it was repeated.
    bool Put(std::string_view key, std::shared_ptr<Data> value) {
        std::ptrdiff_t at = Find(key);
        if (at >= 0) {
            members[static_cast<std::size_t>(at)].second = std::move(value);
            return true;
        }
        members.emplace_back(std::string(key), std::move(value));
        if (index) index->emplace(members.back().first, members.size() - 1);
        return false;
    }
    void Erase(std::size_t at) {
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(at));
        index.reset();
    }
};

namespace {
using Data = JsonNode::Data;
// Deeper documents are refused so that reading, copying and writing never run out of stack.
constexpr std::size_t kMaxDepth = 512;

std::string FormatDouble(double v) {
    if (!std::isfinite(v)) return "null";  // JSON has no spelling for these
    std::string s = fmt::format("{}", v);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";  // stays a float when read back
    return s;
}

std::string FormatFloat(float v) {
    if (!std::isfinite(v)) return "null";
    std::string s = fmt::format("{}", v);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

bool ParseWholeInt(std::string_view s, std::int64_t& out) {
    if (s.empty()) return false;
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool ParseWholeDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool DoubleToInt64(double d, std::int64_t& out) {
    // 2^63 is exactly representable; anything at or above it doesn't fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(d) || d != std::trunc(d) || d >= kLimit || d < -kLimit) return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// Invalid UTF-8 becomes U+FFFD so that whatever we write can always be read back.
void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t n = Utf8SequenceLength(s, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    out += fmt::format("\\u{:04x}", c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

void NewLine(std::string& out, int indent, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth), ' ');
}

void WriteValue(std::string& out, const Data* d, int indent, int depth) {
    if (!d) {
        out += "null";
        return;
    }
    switch (d->kind) {
        case JsonKind::Invalid:
        case JsonKind::Null:
            out += "null";
            return;
        case JsonKind::Bool:
            out += d->boolean ? "true" : "false";
            return;
        case JsonKind::Int:
            out += fmt::format("{}", d->integer);
            return;
        case JsonKind::Float:
            out += d->text;
            return;
        case JsonKind::String:
            WriteString(out, d->text);
            return;
        case JsonKind::Array: {
            if (d->items.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < d->items.size(); ++i) {
                if (i) out += ',';
                if (indent >= 0) NewLine(out, indent, depth + 1);
                WriteValue(out, d->items[i].get(), indent, depth + 1);
            }
            if (indent >= 0) NewLine(out, indent, depth);
            out += ']';
            return;
        }
        case JsonKind::Object: {
            if (d->members.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            for (std::size_t i = 0; i < d->members.size(); ++i) {
                if (i) out += ',';
                if (indent >= 0) NewLine(out, indent, depth + 1);
                WriteString(out, d->members[i].first);
                out += indent >= 0 ? ": " : ":";
                WriteValue(out, d->members[i].second.get(), indent, depth + 1);
            }
            if (indent >= 0) NewLine(out, indent, depth);
            out += '}';
            return;
        }
    }
}

std::shared_ptr<Data> CloneData(const Data& d) {
    auto c = std::make_shared<Data>(d.kind);
    c->boolean = d.boolean;
    c->integer = d.integer;
    c->number = d.number;
    c->text = d.text;
    c->items.reserve(d.items.size());
    for (const auto& item : d.items) c->items.push_back(CloneData(*item));
    c->members.reserve(d.members.size());
    for (const auto& [key, value] : d.members) c->members.emplace_back(key, CloneData(*value));
    return c;
}

bool EqualData(const Data* a, const Data* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    bool aNum = a->kind == JsonKind::Int || a->kind == JsonKind::Float;
    bool bNum = b->kind == JsonKind::Int || b->kind == JsonKind::Float;
    if (aNum && bNum) {
        if (a->kind == JsonKind::Int && b->kind == JsonKind::Int) return a->integer == b->integer;
        double x = a->kind == JsonKind::Int ? static_cast<double>(a->integer) : a->number;
        double y = b->kind == JsonKind::Int ? static_cast<double>(b->integer) : b->number;
        return x == y;
    }
    if (a->kind != b->kind) return false;
    switch (a->kind) {
        case JsonKind::Invalid:
        case JsonKind::Null:
            return true;
        case JsonKind::Bool:
            return a->boolean == b->boolean;
        case JsonKind::String:
            return a->text == b->text;
        case JsonKind::Array:
            if (a->items.size() != b->items.size()) return false;
            for (std::size_t i = 0; i < a->items.size(); ++i)
                if (!EqualData(a->items[i].get(), b->items[i].get())) return false;
            return true;
        case JsonKind::Object:
            if (a->members.size() != b->members.size()) return false;
            for (const auto& [key, value] : a->members) {
                std::ptrdiff_t at = b->Find(key);
                if (at < 0 || !EqualData(value.get(), b->members[static_cast<std::size_t>(at)].second.get()))
                    return false;
            }
            return true;
        default:
            return false;
    }
}

// Turns a byte offset into a 1-based line and a 1-based column in characters.
void Locate(std::string_view text, std::size_t offset, int& line, int& column) {
    offset = std::min(offset, text.size());
    line = 1;
    std::size_t lineStart = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") lineStart = std::min<std::size_t>(3, offset);
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    column = 1;
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
}

// Finds the bracket that opens one level too many, for the depth error's position.
std::size_t FindTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

std::string CleanParserMessage(const std::string& what) {
    // The parser's text starts with an id and its own position, which we report separately.
    std::size_t at = what.find("parse error");
    if (at == std::string::npos) return what;
    std::size_t colon = what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

class TreeBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    std::shared_ptr<Data> root;
    bool tooDeep = false;
    bool failed = false;
    std::size_t errorOffset = 0;
    std::string errorMessage;
    std::vector<JsonRepeatedKey> repeatedKeys;

    bool null() override { return Put(std::make_shared<Data>(JsonKind::Null)); }
    bool boolean(bool val) override {
        auto d = std::make_shared<Data>(JsonKind::Bool);
        d->boolean = val;
        return Put(std::move(d));
    }
    bool number_integer(number_integer_t val) override {
        auto d = std::make_shared<Data>(JsonKind::Int);
        d->integer = val;
        return Put(std::move(d));
    }
    bool number_unsigned(number_unsigned_t val) override {
        if (val <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return number_integer(static_cast<std::int64_t>(val));
        auto d = std::make_shared<Data>(JsonKind::Float);
        d->number = static_cast<double>(val);
        d->text = fmt::format("{}", val);
        return Put(std::move(d));
    }
    bool number_float(number_float_t val, const string_t& s) override {
        auto d = std::make_shared<Data>(JsonKind::Float);
        d->number = val;
        d->text = s;
        return Put(std::move(d));
    }
    bool string(string_t& val) override {
        auto d = std::make_shared<Data>(JsonKind::String);
        d->text = std::move(val);
        return Put(std::move(d));
    }
    bool binary(binary_t&) override { return true; }  // never produced by JSON text
    bool start_object(std::size_t) override { return Open(JsonKind::Object); }
    bool key(string_t& val) override {
        m_key = std::move(val);
        return true;
    }
    bool end_object() override {
        Close();
        return true;
    }
    bool start_array(std::size_t) override { return Open(JsonKind::Array); }
    bool end_array() override {
        Close();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& ex) override {
        failed = true;
        // The parser counts characters read, the offending one included.
        errorOffset = position > 0 ? position - 1 : 0;
        errorMessage = CleanParserMessage(ex.what());
        // A whole string or number in the wrong place (typically after a missing comma) is reported at its
        // last character; its first is where the reader should look.
        bool misplacedToken = errorMessage.find("unexpected string literal") != std::string::npos ||
                              errorMessage.find("unexpected number literal") != std::string::npos;
        if (misplacedToken && !lastToken.empty() && lastToken.size() <= position)
            errorOffset = position - lastToken.size();
        return false;
    }

private:
    bool Open(JsonKind kind) {
        if (m_stack.size() >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        std::string name;
        if (!m_stack.empty())
            name = m_stack.back()->kind == JsonKind::Array ? fmt::format("{}", m_stack.back()->items.size())
                                                           : m_key;
        auto d = std::make_shared<Data>(kind);
        Data* raw = d.get();
        Put(std::move(d));
        m_stack.push_back(raw);
        m_names.push_back(std::move(name));
        return true;
    }
    void Close() {
        m_stack.pop_back();
        m_names.pop_back();
    }
    bool Put(std::shared_ptr<Data> value) {
        if (m_stack.empty()) {
            root = std::move(value);
        } else if (m_stack.back()->kind == JsonKind::Array) {
            m_stack.back()->items.push_back(std::move(value));
        } else if (m_stack.back()->Put(m_key, std::move(value))) {
            // The names of the enclosing members, the root's own (empty) one left out.
            repeatedKeys.push_back({{m_names.begin() + 1, m_names.end()}, m_key});
        }
        return true;
    }

    std::vector<Data*> m_stack;
    std::vector<std::string> m_names;  // under which member or index each open container sits
    std::string m_key;
};
}  // namespace

const char* JsonKindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Invalid:
            return "invalid";
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return "bool";
        case JsonKind::Int:
            return "int";
        case JsonKind::Float:
            return "float";
        case JsonKind::String:
            return "string";
        case JsonKind::Array:
            return "array";
        case JsonKind::Object:
            return "object";
    }
    return "invalid";
}

std::string JsonParseError::ToString() const {
    std::string s = file;
    if (line > 0) s += fmt::format("{}{}:{}", s.empty() ? "" : ":", line, column);
    if (!s.empty()) s += ": ";
    return s + message;
}

// ---- construction

JsonNode::JsonNode(std::nullptr_t) : m_data(std::make_shared<Data>(JsonKind::Null)) {}
JsonNode::JsonNode(const char* text) : JsonNode(std::string(text ? text : "")) {}
JsonNode::JsonNode(std::string_view text) : JsonNode(std::string(text)) {}
JsonNode::JsonNode(std::string text) : m_data(std::make_shared<Data>(JsonKind::String)) {
    m_data->text = std::move(text);
}
void JsonNode::InitBool(bool value) {
    m_data = std::make_shared<Data>(JsonKind::Bool);
    m_data->boolean = value;
}
void JsonNode::InitInt(std::int64_t value) {
    m_data = std::make_shared<Data>(JsonKind::Int);
    m_data->integer = value;
}
void JsonNode::InitUnsigned(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        InitInt(static_cast<std::int64_t>(value));
        return;
    }
    m_data = std::make_shared<Data>(JsonKind::Float);
    m_data->number = static_cast<double>(value);
    m_data->text = fmt::format("{}", value);
}
void JsonNode::InitFloat(double value) {
    m_data = std::make_shared<Data>(JsonKind::Float);
    m_data->number = value;
    m_data->text = FormatDouble(value);
}
void JsonNode::InitFloat32(float value) {
    // Formatted as a float so that 0.1f writes as 0.1, not as its double expansion; the value is what that
    // text reads back as, so the node compares and reads the same before and after a write.
    m_data = std::make_shared<Data>(JsonKind::Float);
    m_data->text = FormatFloat(value);
    if (!ParseWholeDouble(m_data->text, m_data->number)) m_data->number = static_cast<double>(value);
}

JsonNode JsonNode::Object() {
    return JsonNode(std::make_shared<Data>(JsonKind::Object));
}
JsonNode JsonNode::Array() {
    return JsonNode(std::make_shared<Data>(JsonKind::Array));
}
JsonNode JsonNode::Null() {
    return JsonNode(nullptr);
}

// ---- parsing

JsonParseResult JsonNode::Parse(std::string_view text) {
    TreeBuilder builder;
    bool ok = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder);
    JsonParseResult result;
    // The parser takes a NUL byte for the end of the input; outside a string (where it is refused
    // anyway) one can only follow the document, and nothing but whitespace may.
    std::size_t nul = ok && builder.root ? text.find('\0') : std::string_view::npos;
    if (ok && builder.root && nul == std::string_view::npos) {
        result.root = JsonNode(std::move(builder.root));
        result.repeatedKeys = std::move(builder.repeatedKeys);
        return result;
    }
    JsonParseError error;
    if (nul != std::string_view::npos) {
        error.offset = nul;
        error.message = "unexpected NUL byte; expected end of input";
    } else if (builder.tooDeep) {
        error.offset = FindTooDeep(text);
        error.message = fmt::format("nesting deeper than {} levels", kMaxDepth);
    } else {
        error.offset = builder.errorOffset;
        error.message = builder.failed ? builder.errorMessage : "no value";
    }
    Locate(text, error.offset, error.line, error.column);
    result.error = std::move(error);
    return result;
}

JsonParseResult JsonNode::ParseFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    JsonParseResult result;
    if (!in) {
        result.error = JsonParseError{"cannot open the file", path.string()};
        return result;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        result.error = JsonParseError{"cannot read the file", path.string()};
        return result;
    }
    result = Parse(buffer.str());
    if (result.error) result.error->file = path.string();
    return result;
}

// ---- reading

JsonKind JsonNode::Kind() const {
    return m_data ? m_data->kind : JsonKind::Invalid;
}

std::size_t JsonNode::Count() const {
    if (IsArray()) return m_data->items.size();
    if (IsObject()) return m_data->members.size();
    return 0;
}

bool JsonNode::Has(std::string_view key) const {
    return IsObject() && m_data->Find(key) >= 0;
}

JsonNode JsonNode::Get(std::string_view key) const {
    if (!IsObject()) return {};
    std::ptrdiff_t at = m_data->Find(key);
    return at < 0 ? JsonNode() : JsonNode(m_data->members[static_cast<std::size_t>(at)].second);
}

JsonNode JsonNode::At(std::size_t index) const {
    if (!IsArray() || index >= m_data->items.size()) return {};
    return JsonNode(m_data->items[index]);
}

std::string JsonNode::Text() const {
    switch (Kind()) {
        case JsonKind::Invalid:
        case JsonKind::Null:
            return {};
        case JsonKind::String:
            return m_data->text;
        default:
            return ToJson();
    }
}

std::string JsonNode::ToJson(int indent) const {
    std::string out;
    WriteValue(out, m_data.get(), indent, 0);
    return out;
}

bool JsonNode::TryGetInt64(std::int64_t& out) const {
    switch (Kind()) {
        case JsonKind::Int:
            out = m_data->integer;
            return true;
        case JsonKind::Float:
            return DoubleToInt64(m_data->number, out);
        case JsonKind::String: {
            double d = 0;
            if (ParseWholeInt(m_data->text, out)) return true;
            return ParseWholeDouble(m_data->text, d) && DoubleToInt64(d, out);
        }
        default:
            return false;
    }
}

bool JsonNode::TryGetInt(int& out) const {
    std::int64_t v = 0;
    if (!TryGetInt64(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

bool JsonNode::TryGetDouble(double& out) const {
    switch (Kind()) {
        case JsonKind::Int:
            out = static_cast<double>(m_data->integer);
            return true;
        case JsonKind::Float:
            out = m_data->number;
            return true;
        case JsonKind::String:
            return ParseWholeDouble(m_data->text, out);
        default:
            return false;
    }
}

bool JsonNode::TryGetFloat(float& out) const {
    double d = 0;
    if (!TryGetDouble(d)) return false;
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonNode::TryGetBool(bool& out) const {
    switch (Kind()) {
        case JsonKind::Bool:
            out = m_data->boolean;
            return true;
        case JsonKind::Int:
            if (m_data->integer != 0 && m_data->integer != 1) return false;
            out = m_data->integer == 1;
            return true;
        case JsonKind::String: {
            const std::string& t = m_data->text;
            if (EqualsIgnoreCase(t, "true") || t == "1") {
                out = true;
                return true;
            }
            if (EqualsIgnoreCase(t, "false") || t == "0") {
                out = false;
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

bool JsonNode::TryGetString(std::string& out) const {
    switch (Kind()) {
        case JsonKind::String:
        case JsonKind::Bool:
        case JsonKind::Int:
        case JsonKind::Float:
            out = Text();
            return true;
        default:
            return false;
    }
}

int JsonNode::AsInt(int defaultValue) const {
    TryGetInt(defaultValue);
    return defaultValue;
}
std::int64_t JsonNode::AsInt64(std::int64_t defaultValue) const {
    TryGetInt64(defaultValue);
    return defaultValue;
}
float JsonNode::AsFloat(float defaultValue) const {
    TryGetFloat(defaultValue);
    return defaultValue;
}
double JsonNode::AsDouble(double defaultValue) const {
    TryGetDouble(defaultValue);
    return defaultValue;
}
bool JsonNode::AsBool(bool defaultValue) const {
    TryGetBool(defaultValue);
    return defaultValue;
}
std::string JsonNode::AsString(std::string defaultValue) const {
    TryGetString(defaultValue);
    return defaultValue;
}

// ---- building

JsonNode JsonNode::Set(std::string_view key, const JsonNode& value) {
    if (!IsObject()) {
        Log::Error(fmt::format("JsonNode::Set(\"{}\") on a {} node", key, JsonKindName(Kind())));
        return {};
    }
    auto copy = value.m_data ? CloneData(*value.m_data) : std::make_shared<Data>(JsonKind::Null);
    JsonNode stored(copy);
    m_data->Put(key, std::move(copy));
    return stored;
}

JsonNode JsonNode::Add(const JsonNode& value) {
    if (!IsArray()) {
        Log::Error(fmt::format("JsonNode::Add on a {} node", JsonKindName(Kind())));
        return {};
    }
    auto copy = value.m_data ? CloneData(*value.m_data) : std::make_shared<Data>(JsonKind::Null);
    m_data->items.push_back(copy);
    return JsonNode(std::move(copy));
}

JsonNode JsonNode::SetAt(std::size_t index, const JsonNode& value) {
    if (!IsArray() || index >= m_data->items.size()) {
        Log::Error(fmt::format("JsonNode::SetAt({}) on a {} node of {} items", index, JsonKindName(Kind()),
                               Count()));
        return {};
    }
    auto copy = value.m_data ? CloneData(*value.m_data) : std::make_shared<Data>(JsonKind::Null);
    m_data->items[index] = copy;
    return JsonNode(std::move(copy));
}

bool JsonNode::Remove(std::string_view key) {
    if (!IsObject()) return false;
    std::ptrdiff_t at = m_data->Find(key);
    if (at < 0) return false;
    m_data->Erase(static_cast<std::size_t>(at));
    return true;
}

bool JsonNode::RemoveAt(std::size_t index) {
    if (!IsArray() || index >= m_data->items.size()) return false;
    m_data->items.erase(m_data->items.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void JsonNode::Clear() {
    if (!m_data) return;
    m_data->items.clear();
    m_data->members.clear();
    m_data->index.reset();
}

JsonNode JsonNode::Clone() const {
    return m_data ? JsonNode(CloneData(*m_data)) : JsonNode();
}

bool JsonNode::Equals(const JsonNode& other) const {
    return EqualData(m_data.get(), other.m_data.get());
}

// ---- iteration

JsonNode::MemberIterator JsonNode::MemberRange::begin() const {
    return {data.get(), 0};
}
JsonNode::MemberIterator JsonNode::MemberRange::end() const {
    return {data.get(), data ? data->members.size() : 0};
}
JsonNode::ItemIterator JsonNode::ItemRange::begin() const {
    return {data.get(), 0};
}
JsonNode::ItemIterator JsonNode::ItemRange::end() const {
    return {data.get(), data ? data->items.size() : 0};
}

JsonMember JsonNode::MemberIterator::operator*() const {
    const auto& member = m_data->members[m_index];
    return {member.first, JsonNode(member.second)};
}

JsonNode JsonNode::ItemIterator::operator*() const {
    return JsonNode(m_data->items[m_index]);
}

}  // namespace platform
