/*
 * Wraps PCRE2 for UTF-8 text. A Regex shares an immutable compiled pattern with a process-wide
 * cache; a pattern that fails to compile is cached as well, with its error and no code, and is
 * logged on first use. Matching and replacing first pass Usable and then run through ForEachMatch,
 * which walks the subject and hands each match to a callback as pairs of byte offsets. The
 * callbacks copy these into RegexMatch objects or build the replaced text.
 */
#include "platform/regex/Regex.h"

// Must come before the include: it makes the plain pcre2_ names stand for the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/text/Utf8Walk.h"

namespace platform {

// Filled in once by CompileNew and then shared as const by the cache and any number of Regex
// objects. A null code means the compile failed; error is then set and names stays null, so
// callers check Usable before they use either. The reported flag is atomic because it changes even
// through const access, perhaps from several threads.
struct Regex::Compiled {
    std::string pattern;
    pcre2_code* code = nullptr;
    RegexError error;
    std::size_t captureCount = 0;
    std::shared_ptr<const RegexMatch::Names> names;
    mutable std::atomic<bool> reported{false};

    Compiled() = default;
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    ~Compiled() {
        if (code) pcre2_code_free(code);
    }
};

namespace {

const RegexGroup& EmptyGroup() {
    static const RegexGroup empty;
    return empty;
}

// PCRE2 returns the message length, or a negative value for an unknown code or a buffer that is
// too small.
std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    if (n < 0) return fmt::format("error {}", code);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

std::shared_ptr<const Regex::Compiled> CompileNew(std::string_view pattern, RegexOptions options);

struct MatchDataDeleter {
    void operator()(pcre2_match_data* md) const { pcre2_match_data_free(md); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

// The text markup builds the same few patterns over and over, so compiled code is kept by pattern text.
class PatternCache {
public:
    // The options go in front as one character, so the same text under other options gets its own
    // entry: options of value 1 with the pattern "ab" give the key "1ab".
    std::shared_ptr<const Regex::Compiled> Get(std::string_view pattern, RegexOptions options) {
        std::string key;
        key.reserve(pattern.size() + 1);
        key += static_cast<char>('0' + static_cast<unsigned>(options));
        key += pattern;
        // Held during the compile as well, so two threads asking for the same new pattern compile
        // it once.
        std::lock_guard lock(m_mutex);
        auto it = m_entries.find(key);
        if (it != m_entries.end()) return it->second;
        if (m_entries.size() >= kMaxEntries)
            m_entries.clear();  // patterns built from data could grow without end
        auto compiled = CompileNew(pattern, options);
        m_entries.emplace(std::move(key), compiled);
        return compiled;
    }
    // Regex objects in use keep their compiled pattern through their own shared pointer; only the
    // cache lets go of it.
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
    }

private:
    static constexpr std::size_t kMaxEntries = 4096;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const Regex::Compiled>, std::less<>> m_entries;
};

PatternCache& Cache() {
    static PatternCache cache;
    return cache;
}

std::shared_ptr<const Regex::Compiled> CompileNew(std::string_view pattern, RegexOptions options) {
    auto c = std::make_shared<Regex::Compiled>();
    c->pattern = std::string(pattern);
    auto has = [&](RegexOptions o) {
        return (static_cast<unsigned>(options) & static_cast<unsigned>(o)) != 0;
    };
    // UCP makes classes such as \w and \d follow Unicode properties. MATCH_INVALID_UTF lets a
    // subject with broken UTF-8 be searched instead of failing with an error; the pattern itself
    // must still be valid.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (has(RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (has(RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (has(RegexOptions::Singleline)) flags |= PCRE2_DOTALL;

    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    c->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                            &errorOffset, nullptr);
    if (!c->code) {
        // The offset counts bytes into the pattern, not characters.
        c->error = {ErrorText(errorCode), static_cast<std::size_t>(errorOffset)};
        return c;
    }
    pcre2_jit_compile(c->code, PCRE2_JIT_COMPLETE);  // optional speed-up; the interpreter is the fallback

    uint32_t captures = 0;
    pcre2_pattern_info(c->code, PCRE2_INFO_CAPTURECOUNT, &captures);
    c->captureCount = captures;

    uint32_t nameCount = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(c->code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(c->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(c->code, PCRE2_INFO_NAMETABLE, &table);
    auto names = std::make_shared<RegexMatch::Names>();
    // Each table entry is the group number in two bytes, high byte first, followed by the
    // zero-terminated name: the bytes 0, 3 and then "year" give the name "year" for group 3.
    for (uint32_t i = 0; i < nameCount; ++i) {
        PCRE2_SPTR entry = table + i * entrySize;
        std::size_t number = (static_cast<std::size_t>(entry[0]) << 8) | entry[1];
        names->emplace_back(reinterpret_cast<const char*>(entry + 2), number);
    }
    c->names = std::move(names);
    return c;
}

// A replacement template, split once per call into literal text and group references.
struct ReplacementPart {
    std::string literal;
    // A value of -1 marks literal text; 0 stands for the whole match.
    std::ptrdiff_t group = -1;
};

// Understands $$, $n, $nn, ${number} and ${name}. A reference to a group the pattern does not have
// is kept as the text it was written as, so nothing in the template is an error.
std::vector<ReplacementPart> ParseReplacement(std::string_view text, std::size_t captureCount,
                                              const RegexMatch::Names& names) {
    std::vector<ReplacementPart> parts;
    auto literal = [&](std::string_view s) {
        // Neighbouring literal pieces are joined, so the text between two references ends up in
        // one part.
        if (parts.empty() || parts.back().group >= 0) parts.push_back({});
        parts.back().literal += s;
    };
    auto group = [&](std::size_t n) { parts.push_back({{}, static_cast<std::ptrdiff_t>(n)}); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < text.size();) {
        // A lone dollar sign at the end is plain text too.
        if (text[i] != '$' || i + 1 >= text.size()) {
            literal(text.substr(i, 1));
            ++i;
            continue;
        }
        char next = text[i + 1];
        if (next == '$') {
            literal("$");
            i += 2;
        } else if (isDigit(next)) {
            std::size_t one = static_cast<std::size_t>(next - '0');
            bool hasTwo = i + 2 < text.size() && isDigit(text[i + 2]);
            std::size_t two = hasTwo ? one * 10 + static_cast<std::size_t>(text[i + 2] - '0') : 0;
            // Two digits win if that group exists. With 12 captures "$12" is group 12; with 3
            // captures it is group 1 followed by the text "2"; and "$95" with 3 captures stays as
            // written.
            if (hasTwo && two <= captureCount) {
                group(two);
                i += 3;
            } else if (one <= captureCount) {
                group(one);
                i += 2;
            } else {
                literal(text.substr(i, 2));
                i += 2;
            }
        } else if (next == '{') {
            std::size_t close = text.find('}', i + 2);
            // Without a closing brace the rest of the template is literal, including any later
            // references.
            if (close == std::string_view::npos) {
                literal(text.substr(i));
                break;
            }
            std::string_view name = text.substr(i + 2, close - i - 2);
            std::ptrdiff_t number = -1;
            if (!name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos) {
                std::size_t n = 0;
                // The cap keeps a long run of digits from overflowing. It lies above the 65535
                // groups PCRE2 allows, so a capped number never names a real group.
                for (char c : name)
                    n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(c - '0'), 100000);
                if (n <= captureCount) number = static_cast<std::ptrdiff_t>(n);
            } else {
                for (const auto& [groupName, n] : names)
                    if (groupName == name) number = static_cast<std::ptrdiff_t>(n);
            }
            if (number >= 0)
                group(static_cast<std::size_t>(number));
            else
                literal(text.substr(i, close + 1 - i));
            i = close + 1;
        } else {
            // Only the dollar sign is consumed; the character after it is handled by the next turn
            // of the loop.
            literal("$");
            ++i;
        }
    }
    return parts;
}

}  // namespace

// The base class is initialised before the members, so the message is built from pattern and error
// before they are moved from.
RegexException::RegexException(std::string pattern, RegexError error)
    : std::runtime_error(
          fmt::format("bad regular expression '{}' at offset {}: {}", pattern, error.offset, error.message)),
      m_pattern(std::move(pattern)),
      m_error(std::move(error)) {}

// A number out of range gives the shared empty group, so a result without a match can be queried
// without checking first.
const RegexGroup& RegexMatch::Group(std::size_t number) const {
    return number < m_groups.size() ? m_groups[number] : EmptyGroup();
}

const RegexGroup& RegexMatch::Group(std::string_view name) const {
    if (!m_names) return EmptyGroup();
    for (const auto& [groupName, number] : *m_names)
        if (groupName == name) return Group(number);
    return EmptyGroup();
}

// A bad pattern does not throw here. It shows in IsValid and Error, or in the log on first use;
// CompileOrThrow is the variant that throws.
Regex::Regex(std::string_view pattern, RegexOptions options) : m_compiled(Cache().Get(pattern, options)) {}

Regex Regex::CompileOrThrow(std::string_view pattern, RegexOptions options) {
    Regex r(pattern, options);
    if (!r.IsValid()) throw RegexException(std::string(pattern), r.Error());
    return r;
}

bool Regex::IsValid() const {
    return m_compiled && m_compiled->code;
}

const RegexError& Regex::Error() const {
    static const RegexError none{"no pattern", 0};
    return m_compiled ? m_compiled->error : none;
}

const std::string& Regex::Pattern() const {
    static const std::string empty;
    return m_compiled ? m_compiled->pattern : empty;
}

std::size_t Regex::CaptureCount() const {
    return m_compiled ? m_compiled->captureCount : 0;
}

void Regex::ClearCache() {
    Cache().Clear();
}

bool Regex::Usable() const {
    if (IsValid()) return true;
    // A bad pattern from code or data would otherwise just never match; say so, once per pattern.
    if (m_compiled && !m_compiled->reported.exchange(true))
        Log::Error(fmt::format("Regex: bad pattern '{}' at offset {}: {}", m_compiled->pattern,
                               m_compiled->error.offset, m_compiled->error.message));
    return false;
}

// Calls visit(ovector, pairs) for each match from `start` on, left to right; visit returns false to stop.
template <class Visit>
void Regex::ForEachMatch(std::string_view subject, std::size_t start, Visit&& visit) const {
    // Sized from the pattern, so there is room for the whole match and each group. The offsets are
    // overwritten by the next match, so visit has to copy what it wants to keep.
    MatchData md(pcre2_match_data_create_from_pattern(m_compiled->code, nullptr));
    if (!md) return;
    auto text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
    uint32_t flags = 0;
    // A start equal to the size is allowed, since a pattern can match the empty text at the end.
    while (start <= subject.size()) {
        int rc = pcre2_match(m_compiled->code, text, subject.size(), start, flags, md.get(), nullptr);
        // After an empty match the same place is tried once more for a non-empty one, and only
        // when that fails does the search move on. For "a*" on "ba" this gives an empty match at
        // 0, "a" at 1 and an empty match at 2.
        if (rc == PCRE2_ERROR_NOMATCH) {
            if (flags == 0) return;
            // No non-empty match where the last empty one was: move on by one character.
            start = NextCharacter(subject, start);
            flags = 0;
            continue;
        }
        if (rc < 0) {
            Log::Error(fmt::format("Regex: matching '{}' failed: {}", m_compiled->pattern, ErrorText(rc)));
            return;
        }
        if (ov[1] < ov[0]) return;  // \K tricks; nothing sensible to report
        // A positive rc is one more than the highest group that took part, so pairs can be smaller
        // than the number of groups in the pattern. Zero would mean the offsets did not all fit.
        if (!visit(ov, rc == 0 ? pcre2_get_ovector_count(md.get()) : static_cast<uint32_t>(rc))) return;
        start = ov[1];
        flags = ov[0] == ov[1] ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    }
}

namespace {
void FillGroups(std::string_view subject, const PCRE2_SIZE* ov, uint32_t pairs, std::size_t captureCount,
                std::vector<RegexGroup>& groups) {
    // All groups are reset first, since unmatched ones show up in two ways. For "(a)|(b)", the
    // subject "a" reports only two pairs and leaves out group 2, while "b" reports three with
    // group 1 unset. Both end up as default groups.
    groups.assign(captureCount + 1, RegexGroup{});
    for (std::size_t g = 0; g < pairs && g < groups.size(); ++g) {
        if (ov[2 * g] == PCRE2_UNSET) continue;
        std::size_t b = ov[2 * g], e = ov[2 * g + 1];
        // The text is copied, so a match stays usable after the subject is gone.
        groups[g] = {true, b, e - b, std::string(subject.substr(b, e - b))};
    }
}
}  // namespace

bool Regex::IsMatch(std::string_view subject) const {
    if (!Usable()) return false;
    bool found = false;
    ForEachMatch(subject, 0, [&](const PCRE2_SIZE*, uint32_t) {
        found = true;
        // One match is enough, so the walk stops here.
        return false;
    });
    return found;
}

RegexMatch Regex::Match(std::string_view subject, std::size_t start) const {
    RegexMatch result;
    if (!Usable() || start > subject.size()) return result;
    // The whole subject is passed along with the start, so lookbehinds and ^ still see the text
    // before it: with a start of 3, a plain ^ does not match at 3.
    ForEachMatch(subject, start, [&](const PCRE2_SIZE* ov, uint32_t pairs) {
        FillGroups(subject, ov, pairs, m_compiled->captureCount, result.m_groups);
        result.m_names = m_compiled->names;
        return false;
    });
    return result;
}

std::vector<RegexMatch> Regex::Matches(std::string_view subject) const {
    std::vector<RegexMatch> all;
    if (!Usable()) return all;
    ForEachMatch(subject, 0, [&](const PCRE2_SIZE* ov, uint32_t pairs) {
        RegexMatch m;
        FillGroups(subject, ov, pairs, m_compiled->captureCount, m.m_groups);
        m.m_names = m_compiled->names;
        all.push_back(std::move(m));
        return true;
    });
    return all;
}

// Copies the text between matches and puts the expanded parts in place of each match; copied marks
// the end of the last one. Replacing "(\d)" in "a1b2" with "<$1>" appends "a", "<1>", "b" and
// "<2>". With a bad pattern the subject comes back unchanged.
std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
    if (!Usable()) return std::string(subject);
    auto parts = ParseReplacement(replacement, m_compiled->captureCount, *m_compiled->names);
    std::string out;
    out.reserve(subject.size());
    std::size_t copied = 0;
    ForEachMatch(subject, 0, [&](const PCRE2_SIZE* ov, uint32_t pairs) {
        out.append(subject.substr(copied, ov[0] - copied));
        for (const auto& part : parts) {
            if (part.group < 0) {
                out += part.literal;
                continue;
            }
            auto g = static_cast<std::size_t>(part.group);
            // A group that took no part in the match adds nothing.
            if (g < pairs && ov[2 * g] != PCRE2_UNSET)
                out.append(subject.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]));
        }
        copied = ov[1];
        return true;
    });
    out.append(subject.substr(copied));
    return out;
}

std::string Regex::Replace(std::string_view subject, const Evaluator& evaluator) const {
    if (!Usable()) return std::string(subject);
    std::string out;
    out.reserve(subject.size());
    std::size_t copied = 0;
    // One match object is refilled for each match, so its contents hold only until the next
    // evaluator call. The evaluator's result is inserted as it is, without looking for $
    // references.
    RegexMatch m;
    m.m_names = m_compiled->names;
    ForEachMatch(subject, 0, [&](const PCRE2_SIZE* ov, uint32_t pairs) {
        out.append(subject.substr(copied, ov[0] - copied));
        FillGroups(subject, ov, pairs, m_compiled->captureCount, m.m_groups);
        out += evaluator(m);
        copied = ov[1];
        return true;
    });
    out.append(subject.substr(copied));
    return out;
}

// Puts a backslash before each character that is special in a pattern, so "a.b" becomes "a\.b".
// The listed characters are ASCII, so the bytes of multi-byte UTF-8 characters pass through
// untouched.
std::string Regex::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

}  // namespace platform
