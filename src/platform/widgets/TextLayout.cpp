/*
 * Turns marked-up UTF-8 text into positioned characters in two stages. Parse decodes the text,
 * lets tags change a set of style stacks and emits one glyph for each remaining character or
 * sprite, carrying its full style. Layout measures the glyphs, breaks them into lines, stacks the
 * lines, places the characters and finally marks what is cut off or hidden. Index i names the same
 * character in the glyphs, the measurements and the character infos. The y axis points up, so
 * lines run down from the top towards yMin.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/widgets/Utf8.h"

namespace platform {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative values, which bytes of multi-byte
    // characters can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Only a matching pair is removed; the size test keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars takes a minus sign but no plus.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    // The whole text must be used up, so "12abc" is refused rather than read as 12.
    return r.ec == std::errc() && r.ptr == e;
}

bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A length with an optional unit: pixels (bare or "px"), "em" (times the base size) or "%".
struct Length {
    float value = 0;
    enum class Unit { Pixels, Em, Percent } unit = Unit::Pixels;
};
std::optional<Length> ParseLength(std::string_view v) {
    Length l;
    std::string s = Lower(Unquote(v));
    std::string_view num = s;
    // "1.5em" gives 1.5 in Em. The size tests want something before the unit, so a bare "em" goes
    // on to the number parser and fails.
    if (num.size() > 2 && num.substr(num.size() - 2) == "em") {
        l.unit = Length::Unit::Em;
        num.remove_suffix(2);
    } else if (num.size() > 2 && num.substr(num.size() - 2) == "px") {
        num.remove_suffix(2);
    } else if (num.size() > 1 && num.back() == '%') {
        l.unit = Length::Unit::Percent;
        num.remove_suffix(1);
    }
    if (!ParseFloat(num, l.value)) return std::nullopt;
    return l;
}

// The key=value attributes of a tag after its name, values optionally quoted.
bool SplitAttributes(std::string_view s, std::vector<std::pair<std::string, std::string>>& out) {
    // Reads name="a b" tint=1 as the pairs name, a b and tint, 1. Keys are lowered, values keep
    // their case. On failure, pairs found so far stay in the output.
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i >= s.size()) break;
        size_t k = i;
        while (k < s.size() && s[k] != '=' && s[k] != ' ') ++k;
        std::string key = Lower(s.substr(i, k - i));
        // A key without an equals sign spoils the whole list.
        if (key.empty() || k >= s.size() || s[k] != '=') return false;
        ++k;
        size_t v = k;
        if (v < s.size() && (s[v] == '"' || s[v] == '\'')) {
            char q = s[v];
            // Quoted values run to the matching quote, so they may hold blanks or be empty.
            size_t end = s.find(q, v + 1);
            if (end == std::string_view::npos) return false;
            out.emplace_back(key, std::string(s.substr(v + 1, end - v - 1)));
            i = end + 1;
        } else {
            size_t end = s.find(' ', v);
            if (end == std::string_view::npos) end = s.size();
            // An unquoted value may not be empty, unlike a quoted one.
            if (end == v) return false;
            out.emplace_back(key, std::string(s.substr(v, end - v)));
            i = end;
        }
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsIdeograph(char32_t cp) {
    // The first range also covers kana and CJK punctuation, which is why closing marks need their
    // own test to keep them off the start of a line.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FA1F);
}

// The style in force while parsing, as stacks so closing tags restore the outer value.
struct ParseState {
    // A reference, so the settings must outlive the parse state.
    const TextSettings& settings;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<HorizontalTextAlign> aligns;
    // Kept unresolved, because a percentage here refers to the layout width, which is not known
    // while parsing.
    std::vector<Length> indents;
    // Counters rather than flags: in <b><b>x</b>y</b> the y is still bold.
    int bold = 0, italic = 0, underline = 0, strike = 0;

    float Size() const { return sizes.empty() ? settings.fontSize : sizes.back(); }
    // Relative lengths refer to the base font size, not the enclosing one: with a base of 20, both
    // 150% and 1.5em give 30 at any nesting depth.
    float Resolve(const Length& l) const {
        switch (l.unit) {
            case Length::Unit::Em:
                return l.value * settings.fontSize;
            case Length::Unit::Percent:
                return l.value / 100.0f * settings.fontSize;
            case Length::Unit::Pixels:
                return l.value;
        }
        return l.value;
    }
    FontStyle Style() const {
        FontStyle s = settings.style;
        if (bold) s = s | FontStyle::Bold;
        if (italic) s = s | FontStyle::Italic;
        if (underline) s = s | FontStyle::Underline;
        if (strike) s = s | FontStyle::Strikethrough;
        return s;
    }
    TextLayout::Glyph Make(char32_t cp, int source) const {
        TextLayout::Glyph g;
        g.cp = cp;
        g.sourceIndex = source;
        g.size = Size();
        // The flag tells a tagged colour from the default, which Layout fills in later.
        if (!colors.empty()) {
            g.hasColor = true;
            g.color = colors.back();
        }
        g.style = Style();
        if (!aligns.empty()) {
            g.hasAlign = true;
            g.align = aligns.back();
        }
        if (!indents.empty()) {
            const Length& l = indents.back();
            // Percentages travel on as they are for IndentOf to resolve; other units become pixels
            // here.
            if (l.unit == Length::Unit::Percent) {
                g.indent = l.value;
                g.indentUnit = TextLayout::Glyph::Unit::Percent;
            } else {
                g.indent = Resolve(l);
            }
        }
        return g;
    }
};

template <class T>
void Pop(std::vector<T>& v) {
    // A closing tag with no opener changes nothing, yet ApplyTag still consumes it.
    if (!v.empty()) v.pop_back();
}

// Applies a tag's content (what lies between the brackets); false leaves it as literal text.
bool ApplyTag(std::string_view tag, ParseState& st, std::vector<TextLayout::Glyph>& out, int source) {
    if (tag.empty()) return false;
    if (tag.front() == '/') {
        std::string name = Lower(tag.substr(1));
        if (name == "b")
            st.bold = std::max(0, st.bold - 1);
        else if (name == "i")
            st.italic = std::max(0, st.italic - 1);
        else if (name == "u")
            st.underline = std::max(0, st.underline - 1);
        else if (name == "s")
            st.strike = std::max(0, st.strike - 1);
        else if (name == "color")
            Pop(st.colors);
        else if (name == "size")
            Pop(st.sizes);
        else if (name == "align")
            Pop(st.aligns);
        else if (name == "indent")
            Pop(st.indents);
        else
            return false;
        return true;
    }
    // The name ends at the first equals sign or blank, so "size=20" splits into size and 20, while
    // "sprite name=x" leaves the attributes as value with hasValue false.
    size_t sep = tag.find_first_of("= ");
    std::string name = Lower(tag.substr(0, sep));
    std::string_view value = sep == std::string_view::npos ? std::string_view{} : tag.substr(sep + 1);
    bool hasValue = sep != std::string_view::npos && tag[sep] == '=';
    if (sep == std::string_view::npos) {
        if (name == "b")
            ++st.bold;
        else if (name == "i")
            ++st.italic;
        else if (name == "u")
            ++st.underline;
        else if (name == "s")
            ++st.strike;
        else
            return false;
        return true;
    }
    if (name == "color" && hasValue) {
        Color c;
        std::string_view v = Unquote(value);
        // An unknown colour refuses the tag, which then shows up as text.
        if (!TextLayout::ColorFromHex(v, c) && !TextLayout::ColorFromName(v, c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (name == "size" && hasValue) {
        auto l = ParseLength(value);
        if (!l || l->value < 0) return false;
        st.sizes.push_back(st.Resolve(*l));
        return true;
    }
    if (name == "indent" && hasValue) {
        auto l = ParseLength(value);
        // Negative indents pass, unlike negative sizes.
        if (!l) return false;
        st.indents.push_back(*l);
        return true;
    }
    if (name == "align" && hasValue) {
        std::string v = Lower(Unquote(value));
        if (v == "left")
            st.aligns.push_back(HorizontalTextAlign::Left);
        else if (v == "center")
            st.aligns.push_back(HorizontalTextAlign::Center);
        else if (v == "right")
            st.aligns.push_back(HorizontalTextAlign::Right);
        else
            return false;
        return true;
    }
    if (name == "sprite") {
        // <sprite=N>, <sprite name="x">, <sprite="asset" name="x">, <sprite index=N tint=1>
        std::vector<std::pair<std::string, std::string>> attrs;
        std::string_view rest = value;
        int index = -1;
        std::string spriteName;
        // The part right after the equals sign is an index if it reads as a number. Otherwise, as
        // in sprite="icons" name="star", it is dropped and the attributes must identify the
        // sprite.
        if (hasValue) {
            size_t end = rest.find(' ');
            std::string_view first = Unquote(rest.substr(0, end));
            int n;
            if (ParseInt(first, n) && n >= 0) index = n;
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
        if (!SplitAttributes(rest, attrs)) return false;
        bool tint = false;
        // A color attribute is accepted without effect; any key not listed here turns the whole
        // tag into literal text.
        for (auto& [k, v] : attrs) {
            if (k == "name")
                spriteName = v;
            else if (k == "index") {
                if (!ParseInt(v, index) || index < 0) return false;
            } else if (k == "tint")
                tint = v == "1" || Lower(v) == "true";
            else if (k == "color")
                continue;
            else
                return false;
        }
        if (spriteName.empty() && index < 0) return false;
        // The object replacement character stands in for the picture. It is neither white space
        // nor breakable, so a sprite wraps like a letter.
        TextLayout::Glyph g = st.Make(0xFFFC, source);
        g.isSprite = true;
        g.spriteName = spriteName;
        g.spriteIndex = index;
        g.spriteTint = tint;
        out.push_back(std::move(g));
        return true;
    }
    return false;
}

}  // namespace

bool TextLayout::ColorFromHex(std::string_view hex, Color& out) {
    if (hex.empty() || hex.front() != '#') return false;
    hex.remove_prefix(1);
    int d[8];
    for (size_t i = 0; i < hex.size(); ++i) {
        // The length test comes first, so a ninth digit is refused before it could be written past
        // the array.
        if (i >= 8 || (d[i] = HexDigit(hex[i])) < 0) return false;
    }
    auto byte = [&](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.0f; };
    switch (hex.size()) {
        case 3:
            // Short forms double each digit: #f80 reads as ff, 88, 00, giving 1, 136 / 255 and 0.
            // Without alpha digits the colour is opaque.
            out = {byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), 1};
            return true;
        case 4:
            out = {byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), byte(d[3], d[3])};
            return true;
        case 6:
            out = {byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), 1};
            return true;
        case 8:
            out = {byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), byte(d[6], d[7])};
            return true;
        default:
            return false;
    }
}

bool TextLayout::ColorFromName(std::string_view name, Color& out) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    };
    std::string n = Lower(name);
    for (const Named& k : kNames)
        if (n == k.name) {
            out = k.color;
            return true;
        }
    return false;
}

bool TextLayout::IsWhiteSpace(char32_t cp) {
    // Includes the no-break space, which IsBreakable leaves out: it is not drawn and does not
    // count at a line's end, but offers no break.
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0x3000 || cp == 0xA0;
}

bool TextLayout::IsBreakable(char32_t cp) {
    // Line feeds are missing here because BreakLines ends a line at them itself.
    return cp == ' ' || cp == '\t' || cp == 0x3000 || IsIdeograph(cp);
}

bool TextLayout::IsClosingPunctuation(char32_t cp) {
    static constexpr std::u32string_view kClosing =
        U".,;:!?)]}%'\"\u2019\u201D\u2026\u2025\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF05";
    return kClosing.find(cp) != std::u32string_view::npos;
}

std::vector<TextLayout::Glyph> TextLayout::Parse(std::string_view text, const TextSettings& settings) {
    std::vector<Glyph> out;
    ParseState st{settings, {}, {}, {}, {}};
    std::u32string cps;
    // Parallel to cps: the byte offset in the source where each code point began.
    std::vector<int> offsets;
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        size_t len = 1;
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence: 0xE3 announces three bytes. Anything
        // below 0xC0 is taken singly.
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        // A sequence cut off at the end of the text is passed on with the bytes there are.
        len = std::min(len, text.size() - i);
        std::u32string one = Utf8::Decode(text.substr(i, len));
        i += len;
        for (char32_t cp : one) {
            cps.push_back(cp);
            offsets.push_back(static_cast<int>(start));
        }
    }
    for (size_t k = 0; k < cps.size(); ++k) {
        char32_t cp = cps[k];
        if (cp == '<' && settings.richText) {
            // The search stops at another opening bracket, so in "1 < 2 <b>" the first bracket
            // stays text and the tag still works.
            size_t close = k + 1;
            while (close < cps.size() && cps[close] != '>' && cps[close] != '<') ++close;
            if (close < cps.size() && cps[close] == '>') {
                std::string tag = Utf8::Encode(std::u32string_view(cps).substr(k + 1, close - k - 1));
                // When the tag is refused, control falls through and just the bracket is emitted;
                // the characters after it are then read as ordinary text.
                if (ApplyTag(tag, st, out, offsets[k])) {
                    k = close;
                    continue;
                }
            }
        }
        // Dropped so that a carriage return and line feed pair makes one break.
        if (cp == '\r') continue;
        out.push_back(st.Make(cp, offsets[k]));
    }
    return out;
}

std::string TextLayout::PlainText(const std::vector<Glyph>& glyphs) {
    std::string s;
    for (const Glyph& g : glyphs)
        if (!g.isSprite) Utf8::Append(s, g.cp);
    return s;
}

namespace {

struct Measured {
    float advance, ascent, lineHeight;
};

Measured Measure(const TextLayout::Glyph& g, const TextSettings& s, const FontMetrics& m) {
    float adv;
    // Sprites take their own advance but the font's ascent and line height, so they do not change
    // the height of a line of the same size.
    if (g.isSprite)
        adv = m.SpriteAdvance(g.size);
    else if (g.cp == '\n')
        adv = 0;
    else
        adv = m.Advance(g.cp, g.size, g.style, s.font);
    return {adv, m.Ascent(g.size, s.font), m.LineHeight(g.size, s.font)};
}

float IndentOf(const TextLayout::Glyph& g, float width) {
    // 10% of a width of 200 is 20; at width 0 a percentage comes to nothing.
    return g.indentUnit == TextLayout::Glyph::Unit::Percent ? g.indent / 100.0f * width : g.indent;
}

struct LineSpan {
    int first, last;  // inclusive; last < first for an empty line
};

// The last place before `before` (a break after that index, at `start` or later) where a line may
// break, or -1.
int BreakBefore(const std::vector<TextLayout::Glyph>& glyphs, int start, int before) {
    // Looks at the character after each candidate, so `before` must be a valid index.
    for (int p = before - 1; p >= start; --p) {
        const char32_t next = glyphs[static_cast<size_t>(p + 1)].cp;
        // Breaking here would put the closing mark at the start of the next line.
        if (TextLayout::IsClosingPunctuation(next)) continue;
        if (TextLayout::IsBreakable(glyphs[static_cast<size_t>(p)].cp) || IsIdeograph(next)) return p;
    }
    return -1;
}

// Breaks the characters into lines: at line feeds, and at the width when wrapping.
std::vector<LineSpan> BreakLines(const std::vector<TextLayout::Glyph>& glyphs,
                                 const std::vector<Measured>& ms, bool wrap, float width) {
    std::vector<LineSpan> lines;
    int n = static_cast<int>(glyphs.size());
    int start = 0;
    // The test includes n so that empty text still passes through once and yields one empty line.
    while (start <= n) {
        float pen = start < n ? IndentOf(glyphs[static_cast<size_t>(start)], width) : 0;
        // The largest indent used so far on this line. A larger one starting midway pushes the pen
        // forward, while a smaller one does not pull it back.
        float applied = pen;
        int lastBreak = -1;
        int i = start;
        int end = -1;  // last index of this line
        bool feed = false;
        for (; i < n; ++i) {
            const auto& g = glyphs[static_cast<size_t>(i)];
            if (g.cp == '\n') {
                end = i;
                feed = true;
                break;
            }
            float indent = IndentOf(g, width);
            if (indent > applied) {
                pen = std::max(pen, indent);
                applied = indent;
            }
            bool ideograph = IsIdeograph(g.cp);
            // No line starts with closing punctuation: a break before it is no break.
            const bool closing = TextLayout::IsClosingPunctuation(g.cp);
            // A line may break before an ideograph, so the previous character becomes a possible
            // last one.
            if (ideograph && i > start && !closing) lastBreak = i - 1;
            // For two ideographs and a closing mark, the break after the second is given up for
            // the one after the first, so the second ideograph and the mark move down together.
            if (closing && lastBreak == i - 1) lastBreak = BreakBefore(glyphs, start, i - 1);
            float adv = ms[static_cast<size_t>(i)].advance;
            // Requiring i > start leaves at least one character on a line however narrow the
            // width, so the loop advances. White space may hang over the edge. With characters 10
            // wide and a width of 50, "aaa bbb" overflows at index 5 and ends its first line at
            // the blank, index 3.
            if (wrap && i > start && pen + adv > width + 0.001f && !TextLayout::IsWhiteSpace(g.cp)) {
                // Without a break, the character before the punctuation goes down with it.
                end = lastBreak >= start ? lastBreak : (closing && i - 2 >= start ? i - 2 : i - 1);
                break;
            }
            pen += adv;
            if (TextLayout::IsBreakable(g.cp)) lastBreak = i;
        }
        if (end < 0) {
            // Ran out of characters.
            lines.push_back({start, n - 1});
            break;
        }
        lines.push_back({start, end});
        // Blanks at the break stay on the line above, so no character is dropped and the spans
        // cover them all.
        start = end + 1;
        if (start >= n) {
            // A trailing line feed opens one more, empty line; a wrap at the very end does not.
            if (feed) lines.push_back({n, n - 1});
            break;
        }
    }
    if (lines.empty()) lines.push_back({0, -1});
    return lines;
}

}  // namespace

TextInfo TextLayout::Layout(const std::vector<Glyph>& glyphs, const TextSettings& s, const Rect& rect) {
    const FontMetrics& m = FontMetrics::Get();
    std::vector<Measured> ms;
    ms.reserve(glyphs.size());
    for (const Glyph& g : glyphs) ms.push_back(Measure(g, s, m));
    std::vector<LineSpan> spans = BreakLines(glyphs, ms, s.wrapping, rect.width);

    TextInfo info;
    info.characterCount = static_cast<int>(glyphs.size());
    info.characterInfo.resize(glyphs.size());
    // The alignment counts in rows of three: the remainder is the horizontal column and the
    // quotient, taken below, the vertical row. A value of 5 means column 2, row 1.
    int defaultAlign = static_cast<int>(s.alignment) % 3;
    float baseAscent = m.Ascent(s.fontSize, s.font), baseHeight = m.LineHeight(s.fontSize, s.font);

    // Line metrics and widths first: vertical alignment needs the total height.
    float total = 0;
    for (size_t li = 0; li < spans.size(); ++li) {
        const LineSpan& sp = spans[li];
        TextLineInfo line;
        line.firstCharacterIndex = sp.first;
        line.lastCharacterIndex = sp.last;
        float ascent = 0, height = 0;
        for (int i = sp.first; i <= sp.last; ++i) {
            ascent = std::max(ascent, ms[static_cast<size_t>(i)].ascent);
            height = std::max(height, ms[static_cast<size_t>(i)].lineHeight);
        }
        // An empty line has no glyphs to measure, so the base font gives its height.
        if (sp.last < sp.first) {
            ascent = baseAscent;
            height = baseHeight;
        }
        line.lineHeight = height;
        line.ascender = ascent;  // relative for now
        int a = defaultAlign;
        // The line's first character decides for the whole line; an align tag that opens later in
        // it takes effect from the next line.
        if (sp.first <= sp.last && glyphs[static_cast<size_t>(sp.first)].hasAlign)
            a = static_cast<int>(glyphs[static_cast<size_t>(sp.first)].align);
        line.alignment = static_cast<HorizontalTextAlign>(a);
        info.lineInfo.push_back(line);
        // Spacing goes between lines only: three lines of 20 with a spacing of 5 make 70.
        total += height + (li > 0 ? s.lineSpacing : 0);
    }

    int vertical = static_cast<int>(s.alignment) / 3;
    float top = rect.yMax();
    // A block of 70 in a height of 100 starts 15 below the top. A block taller than the rectangle
    // sticks out equally at both ends.
    if (vertical == 1) top = rect.yMax() - (rect.height - total) / 2;
    if (vertical == 2) top = rect.yMin() + total;

    float y = top, widest = 0;
    for (size_t li = 0; li < info.lineInfo.size(); ++li) {
        TextLineInfo& line = info.lineInfo[li];
        if (li > 0) y -= s.lineSpacing;
        // Read before it is overwritten: until now the field held the ascent, from here on the
        // line's top edge.
        float ascent = line.ascender;
        line.ascender = y;
        line.baseline = y - ascent;
        line.descender = y - line.lineHeight;
        y -= line.lineHeight;

        // Pen positions relative to the line's start.
        float pen = line.firstCharacterIndex <= line.lastCharacterIndex
                        ? IndentOf(glyphs[static_cast<size_t>(line.firstCharacterIndex)], rect.width)
                        : 0;
        // The pen follows the same indent rules as in BreakLines; if the two differ, lines come
        // out wider than the width they were broken for.
        float applied = pen, leftEdge = pen, contentEnd = pen;
        std::vector<float> xs;
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            const Glyph& g = glyphs[static_cast<size_t>(i)];
            float indent = IndentOf(g, rect.width);
            if (indent > applied) {
                pen = std::max(pen, indent);
                applied = indent;
            }
            xs.push_back(pen);
            pen += ms[static_cast<size_t>(i)].advance;
            // Trailing blanks advance the pen but not the content's end, so they do not shift
            // centred or right-aligned text.
            if (!IsWhiteSpace(g.cp)) contentEnd = pen;
        }
        line.width = contentEnd - leftEdge;
        widest = std::max(widest, contentEnd);
        float x0 = rect.xMin();
        // Centres within the space right of the indent: with a width of 200, an indent of 20 and
        // text 100 wide, the text runs from 60 to 160. The edge is taken off again because the pen
        // positions already contain it.
        if (line.alignment == HorizontalTextAlign::Center)
            x0 = rect.xMin() + leftEdge + (rect.width - leftEdge - line.width) / 2 - leftEdge;
        else if (line.alignment == HorizontalTextAlign::Right)
            x0 = rect.xMax() - contentEnd;
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            const Glyph& g = glyphs[static_cast<size_t>(i)];
            const Measured& mm = ms[static_cast<size_t>(i)];
            TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
            float x = x0 + xs[static_cast<size_t>(i - line.firstCharacterIndex)];
            c.character = g.cp;
            c.index = i;
            c.sourceIndex = g.sourceIndex;
            c.lineIndex = static_cast<int>(li);
            c.origin = {x, line.baseline};
            // The box is the measured cell, not the drawn shape: a line height of 24 with an
            // ascent of 18 reaches 6 below the baseline.
            c.bottomLeft = {x, line.baseline - (mm.lineHeight - mm.ascent)};
            c.topRight = {x + mm.advance, line.baseline + mm.ascent};
            c.advance = mm.advance;
            c.pointSize = g.size;
            c.style = g.style;
            // A sprite keeps its own colours unless it asks for a tint and a color tag is in
            // force.
            if (g.isSprite)
                c.color = g.spriteTint && g.hasColor ? g.color : Color::white();
            else
                c.color = g.hasColor ? g.color : s.color;
            // Colours that did not come from the settings are still faded by the settings' alpha:
            // 0.5 on both sides gives 0.25. Plain text already carries that alpha, so applying it
            // again would fade it twice.
            c.color.a *= (g.hasColor || g.isSprite) ? s.color.a : 1.0f;
            c.isSprite = g.isSprite;
            c.spriteName = g.spriteName;
            c.spriteIndex = g.spriteIndex;
        }
    }
    info.lineCount = static_cast<int>(info.lineInfo.size());
    // The widest line is measured from the rectangle's left edge, so indents count towards it.
    info.size = {widest, total};

    // Lines below the rectangle are cut off when asked.
    if (s.overflow != TextOverflow::Overflow) {
        int lastKept = -1;
        for (size_t li = 0; li < info.lineInfo.size(); ++li) {
            TextLineInfo& line = info.lineInfo[li];
            // The first line is kept even if it does not fit. The tolerance stops rounding from
            // cutting a line that fits exactly.
            if (li > 0 && line.descender < rect.yMin() - 0.01f) {
                line.truncated = true;
                info.isTruncated = true;
            } else {
                lastKept = static_cast<int>(li);
            }
        }
        // The ellipsis replaces the last character on the kept line that is not blank and takes
        // over its position and advance, so nothing is laid out again. A line of blanks gets none.
        if (info.isTruncated && s.overflow == TextOverflow::Ellipsis && lastKept >= 0) {
            const TextLineInfo& line = info.lineInfo[static_cast<size_t>(lastKept)];
            for (int i = line.lastCharacterIndex; i >= line.firstCharacterIndex; --i) {
                auto& c = info.characterInfo[static_cast<size_t>(i)];
                if (!IsWhiteSpace(c.character)) {
                    c.character = 0x2026;
                    c.isSprite = false;
                    break;
                }
            }
        }
    }
    // Comes last because it depends on the truncation flags and on the ellipsis. The limit counts
    // positions, blanks included, and hidden characters keep their place, so raising it reveals
    // text without moving any.
    for (auto& c : info.characterInfo) {
        bool cut = info.lineInfo[static_cast<size_t>(c.lineIndex)].truncated;
        c.isVisible =
            !cut && !IsWhiteSpace(c.character) && c.index < s.maxVisibleCharacters && c.pointSize > 0;
    }
    return info;
}

float TextLayout::PreferredWidth(const std::vector<Glyph>& glyphs, const TextSettings& settings) {
    TextSettings s = settings;
    s.wrapping = false;
    s.alignment = TextAlignment::TopLeft;
    // With wrapping off, only line feeds break, so this is the widest line without its trailing
    // blanks. The rectangle has no width, so percentage indents add nothing.
    return Layout(glyphs, s, Rect{0, 0, 0, 0}).size.x;
}

}  // namespace platform
