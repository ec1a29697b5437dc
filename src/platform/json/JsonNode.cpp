/*
 * Keeps JSON as a tree of reference-counted values and moves it between text and tree. Parsing
 * first tries a fast, strict reader; if that refuses the text, the nlohmann SAX parser starts over
 * with a fresh builder, and its verdict counts. Both send the same events to the same kind of tree
 * builder. Lookups hand out the stored values themselves, while storing into a container clones
 * the given value first, so a container cannot end up inside itself. Writing, cloning and
 * comparing walk the tree recursively.
 */
#include "platform/json/JsonNode.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace platform {

using json_detail::Ref;

// One stored value: a small header and the fields of its kind, which overlap. Parsed tables hold a great
// many of these, so the size matters.
struct JsonNode::Data final : json_detail::Counted {
    struct Member {
        std::string key;
        Ref value;
    };
    // Positions of an object's members by key, for the big objects (saves, keyed tables). It holds
    // positions, not keys, so it costs little and survives the member list growing.
    class KeyIndex {
    public:
        // The member array is passed to each call rather than kept, because the list's storage
        // moves when it grows.
        KeyIndex(const Member* members, std::size_t count) { Build(members, count); }
        // The position of `key`, or -1 with `free` set to where an added member of that key goes.
        std::ptrdiff_t Find(const Member* members, std::string_view key, std::size_t& free) const {
            // The table length is a power of two, so the mask stands in for a modulo: with 32
            // slots a hash of 67 starts at slot 3. Collisions step to the next slot and wrap
            // around. The loop ends because Added keeps at least half of the slots free.
            std::size_t mask = m_slots.size() - 1;
            for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
                std::uint32_t slot = m_slots[at];
                if (slot == 0) {
                    free = at;
                    return -1;
                }
                // Different keys can share a slot chain, so the key itself is compared in the
                // member list; a mismatch just moves on.
                if (members[slot - 1].key == key) return static_cast<std::ptrdiff_t>(slot - 1);
            }
        }
        // The member at `position` was just appended, at the `free` its key's Find gave.
        void Added(const Member* members, std::size_t position, std::size_t free) {
            // An index built over 16 members has 64 slots and takes members up to the 32nd in
            // place. The 33rd would pass the half, so everything is placed again, now in 256
            // slots. The caller's free slot belongs to the old table then, which is why Build
            // places the new member as well.
            if ((m_count + 1) * 2 > m_slots.size()) {
                Build(members, position + 1);
            } else {
                m_slots[free] = static_cast<std::uint32_t>(position + 1);
                ++m_count;
            }
        }

    private:
        static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
        // Also used to rebuild: the old slots are overwritten and the count starts again from 0.
        void Build(const Member* members, std::size_t count) {
            std::size_t size = 32;
            while (size < count * 4) size *= 2;  // half full at most, so that it fills up before it grows
            m_slots.assign(size, 0);
            m_count = 0;
            for (std::size_t i = 0; i < count; ++i) Place(members[i].key, i);
        }
        // Compares no keys, since an object's member list never holds the same key twice.
        void Place(std::string_view key, std::size_t position) {
            std::size_t mask = m_slots.size() - 1;
            std::size_t at = Hash(key) & mask;
            while (m_slots[at] != 0) at = (at + 1) & mask;
            // Stored one higher than the position, because 0 marks a free slot.
            m_slots[at] = static_cast<std::uint32_t>(position + 1);
            ++m_count;
        }
        std::vector<std::uint32_t> m_slots;  // a position + 1, or 0 for a free slot; a power of two long
        std::size_t m_count = 0;
    };
    // The index stays null until an object is big enough. It is mutable because a const lookup may
    // be the one that builds it.
    struct Members {
        std::vector<Member> list;
        mutable std::unique_ptr<KeyIndex> index;
    };
    // Small objects are searched in order; bigger ones get an index.
    static constexpr std::size_t kIndexFrom = 16;

    // Brings exactly one member of the second union to life. Null, Bool, Int and the rest without
    // a list all get the string, even where it stays empty, so there is no kind without a live
    // member.
    explicit Data(JsonKind k) : kind(k) {
        if (k == JsonKind::Array)
            new (&items) std::vector<Ref>();
        else if (k == JsonKind::Object)
            new (&members) Members();
        else
            new (&text) std::string();
    }
    // Must pick the same branch as the constructor did, so kind may not change during a value's
    // life.
    ~Data() {
        if (kind == JsonKind::Array)
            items.~vector();
        else if (kind == JsonKind::Object)
            members.~Members();
        else
            text.~basic_string();
    }
    // The union's live member depends on kind, so a memberwise copy is not possible; CloneData
    // does the copying.
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    // Sends every new and delete of a stored value through TakeData and GiveData.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

    JsonKind kind;
    bool boolean = false;
    union {
        // Live for every kind but Float, which switches to number by assigning it. Code that reads
        // either one has to check kind first.
        std::int64_t integer = 0;
        double number;  // a float's value
    };
    union {
        std::string text;        // a string's value, or a float's text as read or formatted
        std::vector<Ref> items;  // an array's
        Members members;         // an object's
    };

    // For lookups that don't go on to add the key. As with the other Find, the value must be an
    // object, since members is not alive otherwise.
    std::ptrdiff_t Find(std::string_view key) const {
        std::size_t free = 0;
        return Find(key, free);
    }
    // Sets free only when an index is used; after a search in order it keeps the caller's value.
    // Put allows for that by using free only when an index exists.
    std::ptrdiff_t Find(std::string_view key, std::size_t& free) const {
        const std::vector<Member>& list = members.list;
        if (members.index || list.size() >= kIndexFrom) {
            // Built on the first lookup after the object got big, or after Erase or Clear dropped
            // the index, so objects that are only written out never pay for it.
            if (!members.index) members.index = std::make_unique<KeyIndex>(list.data(), list.size());
            return members.index->Find(list.data(), key, free);
        }
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].key == key) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    // A repeated key keeps its first position and takes the latest value; true when it was repeated.
    bool Put(std::string_view key, Ref value) {
        // Find runs before the append, as its free slot is the one the new member will take.
        std::size_t free = 0;
        std::ptrdiff_t at = Find(key, free);
        std::vector<Member>& list = members.list;
        if (at >= 0) {
            list[static_cast<std::size_t>(at)].value = std::move(value);
            return true;
        }
        list.push_back({std::string(key), std::move(value)});
        // The list's address is taken again after the push, which may have moved the members. An
        // object that has just reached 16 members has no index yet; its next lookup makes one.
        if (members.index) members.index->Added(list.data(), list.size() - 1, free);
        return false;
    }
    // Removing a member shifts all later positions down by one, so the index is dropped instead of
    // patched. The other members keep their order.
    void Erase(std::size_t at) {
        members.list.erase(members.list.begin() + static_cast<std::ptrdiff_t>(at));
        members.index.reset();
    }
};

namespace {
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer checks each value's memory on its own.
void* TakeData() {
    return ::operator new(sizeof(JsonNode::Data));
}
void GiveData(void* p) {
    ::operator delete(p);
}
#else
// Stored values are many, small and all of one size: they come from slabs through a free list, which
// costs less time than the general allocator and no bookkeeping per value. Freed values are reused,
// and the pool has nothing to tear down, so values freed at exit find it still there.
class DataPool {
public:
    // Returns raw memory for one value; the constructor fills it afterwards. If growing fails,
    // operator new throws before the pool has changed.
    void* Take() {
        if (!m_free) Grow();
        Slot* slot = m_free;
        m_free = slot->next;
        return slot;
    }
    // The link is written over the value's own bytes, so the value must already be destroyed. The
    // last one given is the first one taken.
    void Give(void* p) {
        auto* slot = static_cast<Slot*>(p);
        slot->next = m_free;
        m_free = slot;
    }

private:
    // Lies over a free value's memory, so free values need no storage besides their own.
    struct Slot {
        Slot* next;
    };
    // The alignment makes the header's size a multiple of a value's alignment, so the first value
    // right behind it is aligned too.
    struct alignas(JsonNode::Data) Slab {
        Slab* next;
    };
    static constexpr std::size_t kSlabBytes = 64 * 1024;
    static constexpr std::size_t kValueBytes = sizeof(JsonNode::Data);
    // Cuts a new slab into as many whole values as fit behind its header; a remainder too small
    // for a value stays unused.
    void Grow() {
        char* bytes = static_cast<char*>(::operator new(kSlabBytes));
        m_slabs = new (bytes) Slab{m_slabs};  // every slab stays reachable from here
        // Given back last to first, so that values are taken in address order.
        for (std::size_t i = (kSlabBytes - sizeof(Slab)) / kValueBytes; i-- > 0;)
            Give(bytes + sizeof(Slab) + i * kValueBytes);
    }
    Slot* m_free = nullptr;
    Slab* m_slabs = nullptr;
};
// Initialised at compile time, so nodes made while other globals are being constructed already
// find a working pool.
constinit DataPool g_dataPool;
void* TakeData() {
    return g_dataPool.Take();
}
void GiveData(void* p) {
    g_dataPool.Give(p);
}
#endif
}  // namespace

// The size can be ignored: Data is final, so no larger type ever comes through here.
void* JsonNode::Data::operator new(std::size_t) {
    return TakeData();
}
void JsonNode::Data::operator delete(void* p) noexcept {
    GiveData(p);
}

namespace json_detail {
// The cast holds only as long as every Counted that gets here is a Data. Deleting a container
// destroys its list of references too, which lets go of the children, and the memory then goes
// back through GiveData.
void Destroy(Counted* value) noexcept {
    delete static_cast<JsonNode::Data*>(value);
}
}  // namespace json_detail

namespace {
using Data = JsonNode::Data;

// A plain cast without checks. Callers that follow the pointer make sure of a value, and of its
// kind, beforehand.
Data* D(const Ref& ref) {
    return static_cast<Data*>(ref.get());
}
Ref NewData(JsonKind kind) {
    return Ref(new Data(kind));
}
// Deeper documents are refused so that reading, copying and writing never run out of stack.
constexpr std::size_t kMaxDepth = 512;

std::string FormatDouble(double v) {
    if (!std::isfinite(v)) return "null";  // JSON has no spelling for these
    // The shortest text that reads back as the same double: 0.1 stays 0.1. A whole value such as 3
    // comes out without a point and gets ".0"; 1e+20 has an exponent and is left alone.
    std::string s = fmt::format("{}", v);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";  // stays a float when read back
    return s;
}

std::string FormatFloat(float v) {
    if (!std::isfinite(v)) return "null";
    // Called with a float, fmt looks for the shortest text that is unique among floats, not among
    // doubles.
    std::string s = fmt::format("{}", v);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

// The whole string has to be the number: from_chars skips no spaces and takes no plus sign, and
// anything left over, as in "5x", fails the pointer check. Too large a number fails through ec. On
// failure out is not touched.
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
    // from_chars also accepts "inf" and "nan", which JSON numbers don't have, hence the last test.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool DoubleToInt64(double d, std::int64_t& out) {
    // 2^63 is exactly representable; anything at or above it doesn't fit.
    constexpr double kLimit = 9223372036854775808.0;
    // Checked before the cast, which is undefined for values out of range. 3.0 passes and 3.5 does
    // not. The lower bound is exclusive in the test because -2^63 itself fits.
    if (!std::isfinite(d) || d != std::trunc(d) || d >= kLimit || d < -kLimit) return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

// Folds only the first argument, and only ASCII letters, so the second must be given in lower
// case.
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
    // 0xC0 and 0xC1 could only start an overlong form of an ASCII character, so two-byte sequences
    // begin at 0xC2.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // Below 0xA0 the second byte would spell a character that fits in two bytes.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // The same rule for four bytes: less than 0x90 here would fit in three. The limit for 0xF4
        // below keeps the result within U+10FFFF.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and the bytes read next must exist.
    if (i + n > s.size()) return 0;
    // Only the second byte has a narrowed range; the later ones may be any continuation byte. 0xED
    // 0xA0 0x80, a surrogate, is refused here because 0xA0 is above 0x9F.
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
                // Steps over one byte only, so whatever follows is judged anew: 0xC3 before "("
                // becomes one replacement character and the bracket is kept.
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

// Indent 2 at depth 3 gives six spaces. The indent must not be negative, as it is cast to an
// unsigned size; WriteValue checks that before each call.
void NewLine(std::string& out, int indent, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth), ' ');
}

// Appends the value to out. A negative indent writes everything on one line, while 0 still breaks
// lines but adds no spaces.
void WriteValue(std::string& out, const Data* d, int indent, int depth) {
    // An invalid node has no data and is written as null, so the output stays valid JSON.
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
            // Uses the stored text and not the number, so a float read as 1.50 is written as 1.50
            // again.
            out += d->text;
            return;
        case JsonKind::String:
            WriteString(out, d->text);
            return;
        case JsonKind::Array: {
            // Handled apart so that an empty array stays "[]" when indenting, without a line break
            // inside.
            if (d->items.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < d->items.size(); ++i) {
                if (i) out += ',';
                if (indent >= 0) NewLine(out, indent, depth + 1);
                WriteValue(out, D(d->items[i]), indent, depth + 1);
            }
            // The closing bracket lines up with the line that opened the array, one level less
            // than its items.
            if (indent >= 0) NewLine(out, indent, depth);
            out += ']';
            return;
        }
        case JsonKind::Object: {
            const auto& list = d->members.list;
            if (list.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i) out += ',';
                if (indent >= 0) NewLine(out, indent, depth + 1);
                // Keys go through the same escaping as string values.
                WriteString(out, list[i].key);
                out += indent >= 0 ? ": " : ":";
                WriteValue(out, D(list[i].value), indent, depth + 1);
            }
            if (indent >= 0) NewLine(out, indent, depth);
            out += '}';
            return;
        }
    }
}

// Copies the whole subtree into new values, so later changes to either tree don't show in the
// other.
Ref CloneData(const Data& d) {
    Ref ref = NewData(d.kind);
    Data* c = D(ref);
    c->boolean = d.boolean;
    // Only the union member that matches the kind may be read, so the two are copied apart.
    if (d.kind == JsonKind::Float)
        c->number = d.number;
    else
        c->integer = d.integer;
    if (d.kind == JsonKind::Array) {
        c->items.reserve(d.items.size());
        // Follows every child without a null check. That works because a finished tree holds no
        // empty references: CopyOf stores a Null value for an invalid node, and the builder fills
        // its placeholders when the containers close.
        for (const Ref& item : d.items) c->items.push_back(CloneData(*D(item)));
    } else if (d.kind == JsonKind::Object) {
        c->members.list.reserve(d.members.list.size());
        // Only the list is copied. The clone makes its own index when a lookup first needs one.
        for (const auto& [key, value] : d.members.list)
            c->members.list.push_back({key, CloneData(*D(value))});
    } else {
        c->text = d.text;
    }
    return ref;
}

// Decides equality by value: object members may be in a different order, and numbers may be of
// different kinds.
bool EqualData(const Data* a, const Data* b) {
    if (a == b) return true;
    // An invalid node therefore equals another invalid one, through the test above, but not a Null
    // value.
    if (!a || !b) return false;
    bool aNum = a->kind == JsonKind::Int || a->kind == JsonKind::Float;
    bool bNum = b->kind == JsonKind::Int || b->kind == JsonKind::Float;
    if (aNum && bNum) {
        // Two integers are compared as such, because doubles can't tell all of them apart beyond
        // 2^53. A mixed pair goes through double, so 1 equals 1.0. The text of floats plays no
        // part: 1.50 equals 1.5.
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
                if (!EqualData(D(a->items[i]), D(b->items[i]))) return false;
            return true;
        case JsonKind::Object:
            // With equal counts and no key twice in either object, finding each member of a in b
            // is enough; b can't have one left over.
            if (a->members.list.size() != b->members.list.size()) return false;
            for (const auto& [key, value] : a->members.list) {
                std::ptrdiff_t at = b->Find(key);
                if (at < 0 || !EqualData(D(value), D(b->members.list[static_cast<std::size_t>(at)].value)))
                    return false;
            }
            return true;
        default:
            return false;
    }
}

// Turns a byte offset into a 1-based line and a 1-based column in characters.
void Locate(std::string_view text, std::size_t offset, int& line, int& column) {
    // An offset past the end is treated as the end, which is where an error about missing input
    // lies.
    offset = std::min(offset, text.size());
    line = 1;
    std::size_t lineStart = 0;
    // A byte order mark is invisible in an editor, so the first line's columns start after it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") lineStart = std::min<std::size_t>(3, offset);
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    column = 1;
    // Skips UTF-8 continuation bytes, so a character of several bytes counts as one column.
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
}

// Finds the bracket that opens one level too many, for the depth error's position.
std::size_t FindTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Brackets inside strings don't nest. The escaped flag covers just one character, so a
        // quote after two backslashes does end the string.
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
            // 512 levels may be open at once; this returns the position of the 513th bracket.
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
    // The id in front is spelled "parse_error", with an underscore, so this search passes over it
    // and finds the sentence. What comes after the first ": " from there is the actual message.
    if (at == std::string::npos) return what;
    std::size_t colon = what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Builds the tree from the parser's events. The members and items of the open containers wait on two
// shared stacks, so each container gets its list allocated once, at its exact size, when it closes.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    Ref root;
    // Set when the builder itself stops the parser. No parse_error event comes in that case, so
    // Parse has to tell it from a syntax error by this flag.
    bool tooDeep = false;
    bool failed = false;
    std::size_t errorOffset = 0;
    std::string errorMessage;
    std::vector<JsonRepeatedKey> repeatedKeys;

    // Like the other events, returns true to let the reader go on; false ends the parse.
    bool null() override {
        Place(NewData(JsonKind::Null));
        return true;
    }
    bool boolean(bool val) override {
        Ref d = NewData(JsonKind::Bool);
        D(d)->boolean = val;
        Place(std::move(d));
        return true;
    }
    bool number_integer(number_integer_t val) override {
        Ref d = NewData(JsonKind::Int);
        D(d)->integer = val;
        Place(std::move(d));
        return true;
    }
    // The library reports whole numbers without a minus sign here. Those up to 2^63 - 1 become
    // Int. Larger ones become Float, whose number may be rounded, but the text keeps all digits,
    // so 18446744073709551615 is written back unchanged.
    bool number_unsigned(number_unsigned_t val) override {
        if (val <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return number_integer(static_cast<std::int64_t>(val));
        Ref d = NewData(JsonKind::Float);
        D(d)->number = static_cast<double>(val);
        D(d)->text = fmt::format("{}", val);
        Place(std::move(d));
        return true;
    }
    bool number_float(number_float_t val, const string_t& s) override {
        Ref d = NewData(JsonKind::Float);
        D(d)->number = val;
        // Keeps the spelling from the source, which writing the value uses again.
        D(d)->text = s;
        Place(std::move(d));
        return true;
    }
    bool string(string_t& val) override {
        Ref d = NewData(JsonKind::String);
        // Takes the reader's buffer. DirectReader clears its buffer before each string, so it
        // doesn't matter what is left in it.
        D(d)->text = std::move(val);
        Place(std::move(d));
        return true;
    }
    bool binary(binary_t&) override { return true; }  // never produced by JSON text
    bool start_object(std::size_t) override { return Open(JsonKind::Object); }
    // Only remembers the key; the member is made when its value arrives, in Place.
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
        // Tells a syntax error, which comes with a message, from a parse that ended without a
        // value.
        failed = true;
        // The parser counts characters read, the offending one included.
        errorOffset = position > 0 ? position - 1 : 0;
        errorMessage = CleanParserMessage(ex.what());
        // A whole string or number in the wrong place (typically after a missing comma) is reported at its
        // last character; its first is where the reader should look.
        bool misplacedToken = errorMessage.find("unexpected string literal") != std::string::npos ||
                              errorMessage.find("unexpected number literal") != std::string::npos;
        // With 12 characters read and a last token of 3, the token starts at offset 9. The size
        // test keeps the unsigned subtraction from wrapping.
        if (misplacedToken && !lastToken.empty() && lastToken.size() <= position)
            errorOffset = position - lastToken.size();
        return false;
    }

private:
    // One open container. Its start and slot are positions and not pointers, since both stacks
    // move when they grow.
    struct Level {
        JsonKind kind;
        std::size_t start;                      // where its members or items begin on their stack
        std::size_t slot;                       // its own position in the enclosing container
        std::unique_ptr<Data::KeyIndex> index;  // over its members, once there are many
    };

    bool Open(JsonKind kind) {
        // Counts the containers already open. Stopping here also limits the recursion of
        // DirectReader, which enters a container only after this returned true.
        if (m_levels.size() >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        // The container takes its place now, so that a repeated key is found in reading order.
        std::size_t slot = m_levels.empty() ? 0 : Place(Ref());
        // The start is taken after Place has put the empty reference into the parent, so the
        // parent's entry lies just below the new container's own. Place has to come before the
        // push, as it works on the innermost open container.
        m_levels.push_back(
            {kind, kind == JsonKind::Array ? m_items.size() : m_members.size(), slot, nullptr});
        return true;
    }
    void Close() {
        // Takes the level off first, so that the back of the stack is the parent from here on.
        Level level = std::move(m_levels.back());
        m_levels.pop_back();
        Ref ref = NewData(level.kind);
        Data* d = D(ref);
        if (level.kind == JsonKind::Array) {
            auto from = m_items.begin() + static_cast<std::ptrdiff_t>(level.start);
            // Everything from start to the top of the stack belongs to this array, because
            // containers nested in it removed their own entries when they closed.
            d->items.assign(std::make_move_iterator(from), std::make_move_iterator(m_items.end()));
            m_items.erase(from, m_items.end());
        } else {
            auto from = m_members.begin() + static_cast<std::ptrdiff_t>(level.start);
            d->members.list.assign(std::make_move_iterator(from), std::make_move_iterator(m_members.end()));
            m_members.erase(from, m_members.end());
            d->members.index = std::move(level.index);  // positions counted from the object's first member
        }
        if (m_levels.empty()) {
            // The outermost container has no placeholder to fill; it is the document.
            root = std::move(ref);
            return;
        }
        const Level& parent = m_levels.back();
        // Swaps the finished container in for the empty reference that Open left, at the same
        // position.
        if (parent.kind == JsonKind::Array)
            m_items[parent.start + level.slot] = std::move(ref);
        else
            m_members[parent.start + level.slot].value = std::move(ref);
    }
    // Puts a value into the open container (or makes it the root) and returns its position there.
    std::size_t Place(Ref value) {
        // A document that is a single value, such as 5, arrives here with no container open.
        if (m_levels.empty()) {
            root = std::move(value);
            return 0;
        }
        Level& top = m_levels.back();
        if (top.kind == JsonKind::Array) {
            m_items.push_back(std::move(value));
            // Positions count from the container's own start, which still holds after its entries
            // move to their final list.
            return m_items.size() - 1 - top.start;
        }
        std::size_t count = m_members.size() - top.start;
        std::ptrdiff_t at = -1;
        std::size_t free = 0;
        // The same plan as in Data::Find: a search in order for few members, the index for many.
        if (top.index) {
            at = top.index->Find(m_members.data() + top.start, m_key, free);
        } else {
            for (std::size_t i = top.start; i < m_members.size(); ++i)
                if (m_members[i].key == m_key) {
                    at = static_cast<std::ptrdiff_t>(i - top.start);
                    break;
                }
        }
        if (at >= 0) {
            // The later value wins but the member stays where the key was first seen, as with
            // Data::Put. A container replaces the value with an empty reference here and fills it
            // on closing.
            m_members[top.start + static_cast<std::size_t>(at)].value = std::move(value);
            RepeatedKey();
            return static_cast<std::size_t>(at);
        }
        // The key is moved out only now that it is known to be new; RepeatedKey still needs it in
        // the other case.
        m_members.push_back({std::move(m_key), std::move(value)});
        // Taken after the push, which may have moved the whole stack.
        const Data::Member* first = m_members.data() + top.start;
        if (top.index)
            top.index->Added(first, count, free);
        else if (count + 1 >= Data::kIndexFrom)
            top.index = std::make_unique<Data::KeyIndex>(first, count + 1);
        return count;
    }
    // Called only from Place with a container open, so there is at least one level and the
    // subtraction can't wrap.
    void RepeatedKey() {
        // The names of the enclosing members, the root's own (empty) one left out.
        std::vector<std::string> where;
        where.reserve(m_levels.size() - 1);
        // Each level's slot says where it sits in the level before it. For {"a":[{"b":1,"b":2}]}
        // the array is member "a" of the root and the object is item 0 of the array, so the path
        // is "a", "0" and the key is "b".
        for (std::size_t i = 1; i < m_levels.size(); ++i) {
            const Level& parent = m_levels[i - 1];
            std::size_t slot = m_levels[i].slot;
            where.push_back(parent.kind == JsonKind::Array ? fmt::format("{}", slot)
                                                           : m_members[parent.start + slot].key);
        }
        repeatedKeys.push_back({std::move(where), m_key});
    }

    std::vector<Level> m_levels;          // the open containers, the outermost first
    std::vector<Data::Member> m_members;  // the members read so far of the open objects
    std::vector<Ref> m_items;             // the items read so far of the open arrays
    std::string m_key;
};

// Reads well-formed text straight into the builder, with the events the library's parser would give.
// It takes a part of what that parser takes and gives up on anything else (every fault, a \u escape, a
// number it cannot read exactly), and the text is then read again by the library: so values, repeated
// keys, errors and their positions are always the library's. Tables are read several times faster.
class DirectReader {
public:
    DirectReader(std::string_view text, TreeBuilder& builder)
        : m_text(text), m_at(text.data()), m_end(text.data() + text.size()), m_builder(builder) {}

    // True only when the entire text was one value with optional whitespace around it. After false
    // the builder may hold half a tree, and the caller has to discard it.
    bool Read() {
        // A complete byte order mark is skipped. A text that starts with its first byte but not
        // the rest goes to the library, which reports the fault.
        if (m_text.starts_with("\xEF\xBB\xBF"))
            m_at += 3;
        else if (m_at != m_end && static_cast<unsigned char>(*m_at) == 0xEF)
            return false;
        SkipSpace();
        if (!Value()) return false;
        SkipSpace();
        return m_at == m_end;
    }

private:
    void SkipSpace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) ++m_at;
    }
    // Reads one value at m_at and leaves m_at right behind it. Whitespace around the value is the
    // caller's task.
    bool Value() {
        if (m_at == m_end) return false;
        switch (*m_at) {
            case '{':
                return Object();
            case '[':
                return Array();
            case '"':
                return String(m_textBuffer) && m_builder.string(m_textBuffer);
            case 't':
                return Word("true") && m_builder.boolean(true);
            case 'f':
                return Word("false") && m_builder.boolean(false);
            case 'n':
                return Word("null") && m_builder.null();
            default:
                // Anything that is no digit or minus sign fails at once in Number, so unknown
                // characters need no case.
                return Number();
        }
    }
    // Checks the remaining length before looking at the bytes. "truex" gets through here, and the
    // x is refused by whoever expects a comma, a bracket or the end.
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }
    bool Object() {
        ++m_at;
        // The chain stops at the first false, including the builder's refusal of a level too many,
        // so the elements are read only inside a container that was really opened.
        return m_builder.start_object(kUnknownSize) && Elements('}', [this] { return Member(); }) &&
               m_builder.end_object();
    }
    bool Array() {
        ++m_at;
        return m_builder.start_array(kUnknownSize) && Elements(']', [this] { return Value(); }) &&
               m_builder.end_array();
    }
    bool Member() {
        // The key must reach the builder before the value does, since the builder joins the two
        // when the value arrives.
        if (m_at == m_end || *m_at != '"' || !String(m_keyBuffer) || !m_builder.key(m_keyBuffer))
            return false;
        SkipSpace();
        if (m_at == m_end || *m_at != ':') return false;
        ++m_at;
        SkipSpace();
        return Value();
    }
    // The elements of a container up to its closing bracket, separated by commas.
    template <class Element>
    bool Elements(char close, Element element) {
        SkipSpace();
        // Only an empty container may close here. After a comma an element has to follow, so [1,]
        // fails when Value meets the bracket.
        if (m_at != m_end && *m_at == close) {
            ++m_at;
            return true;
        }
        for (;;) {
            if (!element()) return false;
            SkipSpace();
            if (m_at == m_end) return false;
            if (*m_at == close) {
                ++m_at;
                return true;
            }
            if (*m_at != ',') return false;
            ++m_at;
            SkipSpace();
        }
    }
    // A string whose opening quote is at m_at, into `out`.
    bool String(std::string& out) {
        out.clear();
        // Marks the start of the bytes not yet copied. They are appended in one piece at the
        // closing quote or at an escape.
        const char* run = ++m_at;
        for (;;) {
            while (m_at != m_end && kPlainByte[static_cast<unsigned char>(*m_at)]) ++m_at;
            if (m_at == m_end) return false;
            auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                out.append(run, m_at);
                ++m_at;
                return true;
            }
            if (c == '\\') {
                // For ab\ncd this appends "ab", Escape adds the line break, and the run starts
                // again at the c.
                out.append(run, m_at);
                if (!Escape(out)) return false;
                run = m_at;
            } else if (c < 0x20) {
                return false;  // control characters must be escaped
            } else {
                std::size_t n = Utf8SequenceLength(m_text, static_cast<std::size_t>(m_at - m_text.data()));
                if (n == 0) return false;
                // A valid sequence is only stepped over; it stays part of the run and is copied
                // with it.
                m_at += n;
            }
        }
    }
    // The bytes a string holds as they stand: printable ASCII but the quote and the backslash.
    static constexpr std::array<bool, 256> kPlainByte = [] {
        std::array<bool, 256> plain{};
        // Bytes from 0x80 up stay false, so they leave the fast loop and have their UTF-8 checked.
        for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();
    // Enters with m_at on the backslash and, on success, leaves it behind the escaped character.
    bool Escape(std::string& out) {
        if (++m_at == m_end) return false;
        switch (*m_at) {
            case '"':
            case '\\':
            case '/':
                out += *m_at;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                return false;  // \u (surrogate pairs and all) is left to the library
        }
        ++m_at;
        return true;
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    void Digits() {
        while (m_at != m_end && IsDigit(*m_at)) ++m_at;
    }
    bool Number() {
        const char* start = m_at;
        // May read the byte without a check because Value has already made sure that there is one.
        bool negative = *m_at == '-';
        if (negative) ++m_at;
        if (m_at == m_end || !IsDigit(*m_at)) return false;
        // A leading zero ends the whole part, as JSON requires. In 01 the number stops after the
        // 0, and the 1 is refused where a comma or an end should be.
        if (*m_at++ != '0') Digits();
        bool whole = true;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            // JSON wants a digit after the point, so "1." is refused, as is an exponent without
            // digits below.
            if (m_at == m_end || !IsDigit(*m_at)) return false;
            Digits();
            whole = false;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-')) ++m_at;
            if (m_at == m_end || !IsDigit(*m_at)) return false;
            Digits();
            whole = false;
        }
        // A whole number that fits is an integer; one too big for that is a float, as with the library.
        if (whole && negative) {
            // The smallest 64-bit integer still fits; one less fails the conversion and continues
            // as a double.
            std::int64_t v = 0;
            auto [ptr, ec] = std::from_chars(start, m_at, v);
            if (ec == std::errc() && ptr == m_at) return m_builder.number_integer(v);
        } else if (whole) {
            std::uint64_t v = 0;
            auto [ptr, ec] = std::from_chars(start, m_at, v);
            // The builder decides whether the value fits a signed integer or has to become a
            // float.
            if (ec == std::errc() && ptr == m_at) return m_builder.number_unsigned(v);
        }
        double d = 0;
        auto [ptr, ec] = std::from_chars(start, m_at, d);
        // A number beyond the range of double, such as 1e400, is left for the library to judge.
        if (ec != std::errc() || ptr != m_at || !std::isfinite(d)) return false;
        m_numberBuffer.assign(start, m_at);
        return m_builder.number_float(d, m_numberBuffer);
    }

    // The text doesn't say how many elements a container has, and the builder ignores the count.
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);
    std::string_view m_text;
    const char* m_at;
    const char* m_end;
    TreeBuilder& m_builder;
    std::string m_textBuffer, m_keyBuffer, m_numberBuffer;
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
    // Reached only by a value that is none of the enumerators.
    return "invalid";
}

// Leaves out the parts that are not known: "a.json:3:5: message" in full, "3:5: message" without a
// file, and "a.json: message" when there is no line, as when the file could not be opened.
std::string JsonParseError::ToString() const {
    std::string s = file;
    if (line > 0) s += fmt::format("{}{}:{}", s.empty() ? "" : ":", line, column);
    if (!s.empty()) s += ": ";
    return s + message;
}

// ---- construction

JsonNode::JsonNode(std::nullptr_t) : m_data(NewData(JsonKind::Null)) {}
// A null pointer becomes an empty string node, since making a std::string from null is undefined.
JsonNode::JsonNode(const char* text) : JsonNode(std::string(text ? text : "")) {}
JsonNode::JsonNode(std::string_view text) : JsonNode(std::string(text)) {}
JsonNode::JsonNode(std::string text) : m_data(NewData(JsonKind::String)) {
    D(m_data)->text = std::move(text);
}
void JsonNode::InitBool(bool value) {
    m_data = NewData(JsonKind::Bool);
    D(m_data)->boolean = value;
}
void JsonNode::InitInt(std::int64_t value) {
    m_data = NewData(JsonKind::Int);
    D(m_data)->integer = value;
}
// Follows the builder's rule for large numbers, so a value made in code is stored like the same
// value parsed from text.
void JsonNode::InitUnsigned(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        InitInt(static_cast<std::int64_t>(value));
        return;
    }
    m_data = NewData(JsonKind::Float);
    D(m_data)->number = static_cast<double>(value);
    D(m_data)->text = fmt::format("{}", value);
}
void JsonNode::InitFloat(double value) {
    m_data = NewData(JsonKind::Float);
    D(m_data)->number = value;
    // For infinity and NaN the text is "null" while the number keeps the real value: reads in
    // memory still see it, but the JSON text does not carry it.
    D(m_data)->text = FormatDouble(value);
}
void JsonNode::InitFloat32(float value) {
    // Formatted as a float so that 0.1f writes as 0.1, not as its double expansion; the value is what that
    // text reads back as, so the node compares and reads the same before and after a write.
    m_data = NewData(JsonKind::Float);
    Data* d = D(m_data);
    d->text = FormatFloat(value);
    // 0.1f is formatted as 0.1 and the number becomes the double 0.1. Infinity and NaN have the
    // text "null", which doesn't parse, so they take the float's value.
    if (!ParseWholeDouble(d->text, d->number)) d->number = static_cast<double>(value);
}

JsonNode JsonNode::Object() {
    return JsonNode(NewData(JsonKind::Object));
}
JsonNode JsonNode::Array() {
    return JsonNode(NewData(JsonKind::Array));
}
JsonNode JsonNode::Null() {
    return JsonNode(nullptr);
}

// ---- parsing

JsonParseResult JsonNode::Parse(std::string_view text) {
    {
        // Has a scope of its own, so that the half-built tree of a failed attempt is freed before
        // the second parse begins.
        TreeBuilder direct;
        if (DirectReader(text, direct).Read()) {
            JsonParseResult result;
            result.root = JsonNode(std::move(direct.root));
            result.repeatedKeys = std::move(direct.repeatedKeys);
            return result;
        }
    }
    // A fresh builder, since the first may have taken values and repeated keys before giving up.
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
    // Comes first because in this case the parser reported success and the builder has no error to
    // offer.
    if (nul != std::string_view::npos) {
        error.offset = nul;
        error.message = "unexpected NUL byte; expected end of input";
    } else if (builder.tooDeep) {
        // The event for an opening bracket carries no position, so the text is scanned again to
        // find it.
        error.offset = FindTooDeep(text);
        error.message = fmt::format("nesting deeper than {} levels", kMaxDepth);
    } else {
        error.offset = builder.errorOffset;
        error.message = builder.failed ? builder.errorMessage : "no value";
    }
    // Line and column are worked out only for errors, as that means going through the text up to
    // the offset.
    Locate(text, error.offset, error.line, error.column);
    result.error = std::move(error);
    return result;
}

JsonParseResult JsonNode::ParseFile(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, so that offsets match the bytes of the file.
    std::ifstream in(path, std::ios::binary);
    JsonParseResult result;
    if (!in) {
        result.error = JsonParseError{"cannot open the file", path.string()};
        return result;
    }
    // A file is read at once into a buffer of its size; anything else (a pipe, a folder) is copied through.
    std::string text;
    std::error_code error;
    std::uintmax_t size =
        std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
    // A size of 0 takes the other path as well: some special files report 0 and still have
    // content. A file that is really empty ends up as an empty text there, and Parse returns the
    // error.
    if (!error && size > 0 && size < std::numeric_limits<std::size_t>::max() / 2) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        // Cuts the buffer to what was really read, in case the file shrank after its size was
        // taken.
        text.resize(static_cast<std::size_t>(in.gcount()));
        // Reading exactly the expected bytes doesn't reach the end of the file, so this looks one
        // byte ahead.
        if (!in.bad() && in.peek() != std::char_traits<char>::eof()) {
            // The file grew while we read it: take the rest too.
            std::ostringstream rest;
            rest << in.rdbuf();
            text += std::move(rest).str();
        }
    } else {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = std::move(buffer).str();
    }
    if (in.bad()) {
        result.error = JsonParseError{"cannot read the file", path.string()};
        return result;
    }
    result = Parse(text);
    // Parse knows only the text, so the file's name is added to its error here.
    if (result.error) result.error->file = path.string();
    return result;
}

// ---- reading

JsonKind JsonNode::Kind() const {
    // A node without data is invalid, which is different from one that holds a JSON null.
    return m_data ? D(m_data)->kind : JsonKind::Invalid;
}

std::size_t JsonNode::Count() const {
    if (IsArray()) return D(m_data)->items.size();
    if (IsObject()) return D(m_data)->members.list.size();
    return 0;
}

// Also true for a member whose value is null, so it tells such a member from a missing one.
bool JsonNode::Has(std::string_view key) const {
    return IsObject() && D(m_data)->Find(key) >= 0;
}

JsonNode JsonNode::Get(std::string_view key) const {
    // Returns an invalid node for any miss, so lookups can be chained: Get("a").Get("b") needs no
    // check in between.
    if (!IsObject()) return {};
    const Data* d = D(m_data);
    std::ptrdiff_t at = d->Find(key);
    // Passes on the stored reference without cloning, so changes through the returned node show in
    // this tree.
    return at < 0 ? JsonNode() : JsonNode(d->members.list[static_cast<std::size_t>(at)].value);
}

JsonNode JsonNode::At(std::size_t index) const {
    if (!IsArray() || index >= D(m_data)->items.size()) return {};
    return JsonNode(D(m_data)->items[index]);
}

std::string JsonNode::Text() const {
    switch (Kind()) {
        case JsonKind::Invalid:
        case JsonKind::Null:
            // An empty text, unlike ToJson, which writes null for the same node.
            return {};
        case JsonKind::String:
        case JsonKind::Float:
            return D(m_data)->text;
        case JsonKind::Int:
            return fmt::format("{}", D(m_data)->integer);
        case JsonKind::Bool:
            return D(m_data)->boolean ? "true" : "false";
        default:
            return ToJson();
    }
}

std::string JsonNode::ToJson(int indent) const {
    std::string out;
    WriteValue(out, D(m_data), indent, 0);
    return out;
}

bool JsonNode::TryGetInt64(std::int64_t& out) const {
    switch (Kind()) {
        case JsonKind::Int:
            out = D(m_data)->integer;
            return true;
        case JsonKind::Float:
            return DoubleToInt64(D(m_data)->number, out);
        case JsonKind::String: {
            double d = 0;
            // Tried before the double so that long integers keep all their digits. The second try
            // accepts whole numbers in other spellings, such as "3.0" or "1e3", which gives 1000.
            if (ParseWholeInt(D(m_data)->text, out)) return true;
            return ParseWholeDouble(D(m_data)->text, d) && DoubleToInt64(d, out);
        }
        default:
            return false;
    }
}

bool JsonNode::TryGetInt(int& out) const {
    std::int64_t v = 0;
    // Refuses a value that doesn't fit instead of cutting it off.
    if (!TryGetInt64(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

bool JsonNode::TryGetDouble(double& out) const {
    switch (Kind()) {
        case JsonKind::Int:
            out = static_cast<double>(D(m_data)->integer);
            return true;
        case JsonKind::Float:
            out = D(m_data)->number;
            return true;
        case JsonKind::String:
            return ParseWholeDouble(D(m_data)->text, out);
        default:
            return false;
    }
}

bool JsonNode::TryGetFloat(float& out) const {
    double d = 0;
    if (!TryGetDouble(d)) return false;
    // A finite value too large for a float, such as 1e39, is refused, because the cast would be
    // undefined. Infinity and NaN pass and stay what they are.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonNode::TryGetBool(bool& out) const {
    switch (Kind()) {
        case JsonKind::Bool:
            out = D(m_data)->boolean;
            return true;
        case JsonKind::Int:
            // Of the integers only 0 and 1 count as booleans; a float never does, not even 1.0.
            if (D(m_data)->integer != 0 && D(m_data)->integer != 1) return false;
            out = D(m_data)->integer == 1;
            return true;
        case JsonKind::String: {
            const std::string& t = D(m_data)->text;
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

// Null and containers are refused, so AsString gives its default for them while Text returns an
// empty or a JSON text.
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
    // The default doubles as the output variable. This depends on the TryGet functions leaving it
    // alone on failure, and the other As functions work the same way.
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

namespace {
// What Set, Add and SetAt store: a copy, and null for an invalid value.
Ref CopyOf(const Ref& data) {
    return data ? CloneData(*D(data)) : NewData(JsonKind::Null);
}
}  // namespace

JsonNode JsonNode::Set(std::string_view key, const JsonNode& value) {
    if (!IsObject()) {
        Log::Error(fmt::format("JsonNode::Set(\"{}\") on a {} node", key, JsonKindName(Kind())));
        return {};
    }
    // Cloned before this object is touched, so node.Set("x", node) stores the state from before
    // the call.
    Ref copy = CopyOf(value.m_data);
    JsonNode stored(copy);
    D(m_data)->Put(key, std::move(copy));
    // Refers to the value now in the tree, not to the caller's argument, so a container just
    // stored can be filled through the result.
    return stored;
}

JsonNode JsonNode::Add(const JsonNode& value) {
    // Only arrays can grow this way. The mistake is logged and gives an invalid node, and this
    // node stays as it was.
    if (!IsArray()) {
        Log::Error(fmt::format("JsonNode::Add on a {} node", JsonKindName(Kind())));
        return {};
    }
    Ref copy = CopyOf(value.m_data);
    D(m_data)->items.push_back(copy);
    return JsonNode(std::move(copy));
}

JsonNode JsonNode::SetAt(std::size_t index, const JsonNode& value) {
    // Replaces existing items only: an index equal to the count is refused, and Add is the way to
    // append. Nodes obtained earlier for the old item keep the old value.
    if (!IsArray() || index >= D(m_data)->items.size()) {
        Log::Error(fmt::format("JsonNode::SetAt({}) on a {} node of {} items", index, JsonKindName(Kind()),
                               Count()));
        return {};
    }
    Ref copy = CopyOf(value.m_data);
    D(m_data)->items[index] = copy;
    return JsonNode(std::move(copy));
}

bool JsonNode::Remove(std::string_view key) {
    if (!IsObject()) return false;
    std::ptrdiff_t at = D(m_data)->Find(key);
    // A missing key is an ordinary result here and is not logged, unlike a failed Set.
    if (at < 0) return false;
    D(m_data)->Erase(static_cast<std::size_t>(at));
    return true;
}

bool JsonNode::RemoveAt(std::size_t index) {
    if (!IsArray() || index >= D(m_data)->items.size()) return false;
    auto& items = D(m_data)->items;
    // Later items move down by one, so their indices change.
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void JsonNode::Clear() {
    if (IsArray()) {
        D(m_data)->items.clear();
    } else if (IsObject()) {
        D(m_data)->members.list.clear();
        // The index holds positions of members that no longer exist, so it goes with them. Values
        // without a list are left alone by Clear.
        D(m_data)->members.index.reset();
    }
}

JsonNode JsonNode::Clone() const {
    // An invalid node stays invalid here, while CopyOf turns it into a null for storing.
    return m_data ? JsonNode(CloneData(*D(m_data))) : JsonNode();
}

bool JsonNode::Equals(const JsonNode& other) const {
    return EqualData(D(m_data), D(other.m_data));
}

// ---- iteration

JsonNode::MemberIterator JsonNode::MemberRange::begin() const {
    return {D(data), 0};
}
JsonNode::MemberIterator JsonNode::MemberRange::end() const {
    // Without data both ends are a null pointer and 0, so a loop over an empty range never follows
    // the pointer. The member count is taken when the loop starts.
    return {D(data), data ? D(data)->members.list.size() : 0};
}
JsonNode::ItemIterator JsonNode::ItemRange::begin() const {
    return {D(data), 0};
}
JsonNode::ItemIterator JsonNode::ItemRange::end() const {
    return {D(data), data ? D(data)->items.size() : 0};
}

JsonMember JsonNode::MemberIterator::operator*() const {
    // Looks the member up by position at each step, so the iterator keeps no address inside the
    // list.
    const auto& member = m_data->members.list[m_index];
    return {member.key, JsonNode(member.value)};
}

JsonNode JsonNode::ItemIterator::operator*() const {
    return JsonNode(m_data->items[m_index]);
}

}  // namespace platform
