#pragma once
// Rich text: the tags a label understands, and the layout of the parsed characters into lines with
// a position, size and colour for each. Glyphs are measured through FontMetrics, so the same layout
// holds headless and with a real font.
//
// Tags: <color=#RRGGBB[AA]> or <color=name>, <size=N>, <size=Nem>, <size=N%>, <b>, <i>, <u>, <s>,
// <indent=N> (also em and %), <align=left|center|right>, <sprite name="x"> and <sprite=N>, each with
// its closing tag. Anything else between angle brackets stays as literal text.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/FontMetrics.h"

namespace platform {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextOverflow { Overflow, Truncate, Ellipsis };
enum class HorizontalTextAlign { Left, Center, Right };

struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;        // among the laid-out characters (tags excluded)
    int sourceIndex = 0;  // byte offset in the label's text
    int lineIndex = 0;
    Vector2 origin;  // pen position on the baseline, in the label's local space
    Vector2 bottomLeft;
    Vector2 topRight;
    float advance = 0;
    float pointSize = 0;
    Color color = Color::white();
    FontStyle style = FontStyle::Normal;
    // Drawn now: not white space, not cut off, and within the visible-character count.
    bool isVisible = false;
    bool isSprite = false;
    std::string spriteName;
    int spriteIndex = -1;
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;  // inclusive; below the first for an empty line
    float width = 0;              // without trailing white space
    float ascender = 0;           // top of the line
    float baseline = 0;
    float descender = 0;  // bottom of the line
    float lineHeight = 0;
    HorizontalTextAlign alignment = HorizontalTextAlign::Left;
    bool truncated = false;
};

struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextLineInfo> lineInfo;
    int characterCount = 0;
    int lineCount = 0;
    Vector2 size;  // the width of the widest line and the height of all lines
    bool isTruncated = false;
};

struct TextSettings {
    float fontSize = 36;
    FontStyle style = FontStyle::Normal;
    std::string font;
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrapping = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    float lineSpacing = 0;  // added between lines
    int maxVisibleCharacters = INT_MAX;
};

class TextLayout {
public:
    // One parsed character with the style it is drawn in.
    struct Glyph {
        char32_t cp = 0;
        int sourceIndex = 0;
        float size = 0;
        bool hasColor = false;
        Color color;
        FontStyle style = FontStyle::Normal;
        bool hasAlign = false;
        HorizontalTextAlign align = HorizontalTextAlign::Left;
        float indent = 0;
        enum class Unit { Pixels, Percent } indentUnit = Unit::Pixels;
        bool isSprite = false;
        std::string spriteName;
        int spriteIndex = -1;
        bool spriteTint = false;
    };

    static std::vector<Glyph> Parse(std::string_view text, const TextSettings& settings);
    // Lays the characters out in the rectangle (local space); wraps at its width when wrapping is on.
    static TextInfo Layout(const std::vector<Glyph>& glyphs, const TextSettings& settings, const Rect& rect);
    // The width of the widest line without wrapping.
    static float PreferredWidth(const std::vector<Glyph>& glyphs, const TextSettings& settings);
    // The text without its tags (sprites left out).
    static std::string PlainText(const std::vector<Glyph>& glyphs);
    // Whether a line may break after this character (white space and ideographs).
    static bool IsBreakable(char32_t cp);
    // Punctuation that closes what stands before it ("." "," "。" "，" ")" "」"...): no line starts with it.
    static bool IsClosingPunctuation(char32_t cp);
    static bool IsWhiteSpace(char32_t cp);
    // Named colours that <color=name> understands.
    static bool ColorFromName(std::string_view name, Color& out);
    // "#RRGGBB" or "#RRGGBBAA" (also "#RGB" and "#RGBA").
    static bool ColorFromHex(std::string_view hex, Color& out);
};

}  // namespace platform
