#pragma once
// A handle onto a JSON value, for reading parsed documents (tables, saves, mods) and building new ones.
// Copies are cheap and share the value; Clone() makes an independent copy.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace json_detail {
// The count at the start of every stored value. A plain count, not an atomic one: documents are read
// and built on one thread, and lookups and member loops copy handles all the time.
struct Counted {
    std::uint32_t refs = 0;
};
void Destroy(Counted* value) noexcept;

// An owning pointer to a stored value.
class Ref {
public:
    Ref() = default;
    explicit Ref(Counted* value) noexcept : m_p(value) {
        if (m_p) ++m_p->refs;
    }
    Ref(const Ref& o) noexcept : Ref(o.m_p) {}
    Ref(Ref&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    Ref& operator=(Ref o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }
    ~Ref() {
        if (m_p && --m_p->refs == 0) Destroy(m_p);
    }
    Counted* get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const Ref& o) const { return m_p == o.m_p; }

private:
    Counted* m_p = nullptr;
};
}  // namespace json_detail

// Invalid is what a missing key or an out-of-range index gives; it reads as every default.
enum class JsonKind { Invalid, Null, Bool, Int, Float, String, Array, Object };

const char* JsonKindName(JsonKind kind);

struct JsonParseError {
    std::string message;
    std::string file;          // empty when parsing text from memory
    std::size_t offset = 0;    // byte offset of the offending character
    int line = 0, column = 0;  // 1-based; the column counts characters, not bytes; 0 when unknown
    // "file:line:column: message", leaving out the parts that are unknown.
    std::string ToString() const;
};

struct JsonParseResult;
struct JsonMember;

class JsonNode {
public:
    struct Data;  // the stored value, private to JsonNode.cpp

    JsonNode() = default;  // an invalid node
    JsonNode(std::nullptr_t);
    JsonNode(const char* text);
    JsonNode(std::string_view text);
    JsonNode(std::string text);
    template <class T>
    requires std::is_arithmetic_v<T> JsonNode(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            InitBool(value);
        } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> &&
                             sizeof(T) >= sizeof(std::int64_t)) {
            InitUnsigned(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            InitInt(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            InitFloat32(value);
        } else {
            InitFloat(static_cast<double>(value));
        }
    }

    static JsonNode Object();
    static JsonNode Array();
    static JsonNode Null();

    // Parsing never throws; on failure the result holds the error and an invalid root.
    static JsonParseResult Parse(std::string_view text);
    static JsonParseResult ParseFile(const std::filesystem::path& path);

    JsonKind Kind() const;
    bool IsValid() const { return static_cast<bool>(m_data); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsBool() const { return Kind() == JsonKind::Bool; }
    bool IsInt() const { return Kind() == JsonKind::Int; }
    bool IsFloat() const { return Kind() == JsonKind::Float; }
    bool IsNumber() const { return IsInt() || IsFloat(); }
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsObject() const { return Kind() == JsonKind::Object; }

    // Members of an object or items of an array; 0 for anything else.
    std::size_t Count() const;
    bool Has(std::string_view key) const;
    JsonNode Get(std::string_view key) const;
    JsonNode At(std::size_t index) const;
    JsonNode operator[](std::string_view key) const { return Get(key); }
    JsonNode operator[](std::size_t index) const { return At(index); }

    // The plain-text view, as a table cell is read: a string's own characters, a number's text,
    // true/false, the JSON text of an array or object, and "" for null or a missing node.
    std::string Text() const;
    // The JSON-text view. indent < 0 writes one line; otherwise members go on their own lines.
    std::string ToJson(int indent = -1) const;

    // Tolerant typed reads: numbers written as strings count when the whole string is a number.
    // The Try forms leave `out` alone and return false when the node doesn't hold such a value.
    bool TryGetInt(int& out) const;
    bool TryGetInt64(std::int64_t& out) const;
    bool TryGetFloat(float& out) const;
    bool TryGetDouble(double& out) const;
    bool TryGetBool(bool& out) const;
    bool TryGetString(std::string& out) const;
    int AsInt(int defaultValue = 0) const;
    std::int64_t AsInt64(std::int64_t defaultValue = 0) const;
    float AsFloat(float defaultValue = 0) const;
    double AsDouble(double defaultValue = 0) const;
    bool AsBool(bool defaultValue = false) const;
    std::string AsString(std::string defaultValue = {}) const;

    // Building. Set and Add store a copy of the value and return a handle to the stored copy, so a
    // nested value can be filled in place. On the wrong kind of node they log an error and do nothing.
    JsonNode Set(std::string_view key, const JsonNode& value);  // keeps an existing key's position
    JsonNode Add(const JsonNode& value);
    JsonNode SetAt(std::size_t index, const JsonNode& value);
    bool Remove(std::string_view key);
    bool RemoveAt(std::size_t index);
    void Clear();  // empties an array or object

    JsonNode Clone() const;
    // Deep comparison: numbers by value (1 equals 1.0), object members in any order.
    bool Equals(const JsonNode& other) const;
    // Whether both handles refer to the same stored value.
    bool SameAs(const JsonNode& other) const { return m_data == other.m_data; }

    class MemberIterator;
    class ItemIterator;
    // The ranges keep the value alive, so looping over a temporary's members is safe.
    struct MemberRange {
        json_detail::Ref data;
        MemberIterator begin() const;
        MemberIterator end() const;
    };
    struct ItemRange {
        json_detail::Ref data;
        ItemIterator begin() const;
        ItemIterator end() const;
    };
    // (key, value) pairs in file order; empty for a non-object.
    MemberRange Members() const { return {IsObject() ? m_data : json_detail::Ref()}; }
    ItemRange Items() const { return {IsArray() ? m_data : json_detail::Ref()}; }

private:
    explicit JsonNode(json_detail::Ref data) : m_data(std::move(data)) {}
    void InitBool(bool value);
    void InitInt(std::int64_t value);
    void InitUnsigned(std::uint64_t value);
    void InitFloat(double value);
    void InitFloat32(float value);

    json_detail::Ref m_data;
};

class JsonNode::MemberIterator {
public:
    MemberIterator(const Data* data, std::size_t index) : m_data(data), m_index(index) {}
    JsonMember operator*() const;
    MemberIterator& operator++() {
        ++m_index;
        return *this;
    }
    bool operator==(const MemberIterator& o) const { return m_index == o.m_index; }

private:
    const Data* m_data;
    std::size_t m_index;
};

class JsonNode::ItemIterator {
public:
    ItemIterator(const Data* data, std::size_t index) : m_data(data), m_index(index) {}
    JsonNode operator*() const;
    ItemIterator& operator++() {
        ++m_index;
        return *this;
    }
    bool operator==(const ItemIterator& o) const { return m_index == o.m_index; }

private:
    const Data* m_data;
    std::size_t m_index;
};

// One object member while iterating. The key refers into the object: don't keep it past a change to it.
struct JsonMember {
    const std::string& key;
    JsonNode value;
};

// An object member whose key the object already held: the later value replaced the earlier one.
struct JsonRepeatedKey {
    std::vector<std::string> where;  // the keys (or array indices) leading to the object, from the root
    std::string key;
};

struct JsonParseResult {
    JsonNode root;
    std::optional<JsonParseError> error;
    std::vector<JsonRepeatedKey> repeatedKeys;  // in the order they were read
    bool Ok() const { return !error.has_value(); }
};

}  // namespace platform
