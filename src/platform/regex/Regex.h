#pragma once
// Regular expressions over UTF-8 text: matching, groups by number and name, and replacement by template or
// callback. Compiled patterns are shared through a cache keyed by pattern text, so building a Regex for a
// pattern seen before costs a lookup.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1u << 0,
    Multiline = 1u << 1,   // ^ and $ match at line breaks
    Singleline = 1u << 2,  // . matches line breaks too
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct RegexError {
    std::string message;
    std::size_t offset = 0;  // byte offset in the pattern where compiling stopped
};

class RegexException : public std::runtime_error {
public:
    RegexException(std::string pattern, RegexError error);
    const RegexError& Error() const { return m_error; }
    const std::string& Pattern() const { return m_pattern; }

private:
    std::string m_pattern;
    RegexError m_error;
};

// One capture group of a match. Positions are byte offsets into the subject.
struct RegexGroup {
    bool success = false;  // false for a group that took no part in the match
    std::size_t index = 0;
    std::size_t length = 0;
    std::string value;
};

// The result of one match: group 0 is the whole match. An unsuccessful match has no groups.
class RegexMatch {
public:
    bool Success() const { return !m_groups.empty(); }
    explicit operator bool() const { return Success(); }
    const std::string& Value() const { return Group(0).value; }
    std::size_t Index() const { return Group(0).index; }
    std::size_t Length() const { return Group(0).length; }
    // Groups including group 0. A number or name the pattern lacks gives an empty, unsuccessful group.
    std::size_t GroupCount() const { return m_groups.size(); }
    const RegexGroup& Group(std::size_t number) const;
    const RegexGroup& Group(std::string_view name) const;
    const std::string& operator[](std::size_t number) const { return Group(number).value; }
    const std::string& operator[](std::string_view name) const { return Group(name).value; }

    // Group names of the pattern with their numbers, shared by all matches of one pattern.
    using Names = std::vector<std::pair<std::string, std::size_t>>;

private:
    friend class Regex;
    std::vector<RegexGroup> m_groups;
    std::shared_ptr<const Names> m_names;
};

class Regex {
public:
    using Evaluator = std::function<std::string(const RegexMatch&)>;

    Regex() = default;  // matches nothing
    // Never throws: check IsValid()/Error(). Using an invalid regex logs an error once and matches nothing.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    // For callers that want a bad pattern to be an exception.
    static Regex CompileOrThrow(std::string_view pattern, RegexOptions options = RegexOptions::None);

    bool IsValid() const;
    const RegexError& Error() const;
    const std::string& Pattern() const;
    // Capture groups in the pattern, not counting group 0.
    std::size_t CaptureCount() const;

    bool IsMatch(std::string_view subject) const;
    // First match at or after byte offset `start`.
    RegexMatch Match(std::string_view subject, std::size_t start = 0) const;
    // All matches left to right, not overlapping; an empty match never repeats at the same place.
    std::vector<RegexMatch> Matches(std::string_view subject) const;

    // Replaces every match. In `replacement`, $0..$99 and ${name} (or ${number}) insert groups and $$ a
    // dollar sign; a reference to a group the pattern lacks stays as written.
    std::string Replace(std::string_view subject, std::string_view replacement) const;
    std::string Replace(std::string_view subject, const Evaluator& evaluator) const;

    // The text with every pattern metacharacter escaped, for building patterns from data.
    static std::string Escape(std::string_view text);
    static void ClearCache();

    struct Compiled;  // compiled code and group names, private to Regex.cpp

private:
    template <class Visit>
    void ForEachMatch(std::string_view subject, std::size_t start, Visit&& visit) const;
    bool Usable() const;

    std::shared_ptr<const Compiled> m_compiled;
};

}  // namespace platform
