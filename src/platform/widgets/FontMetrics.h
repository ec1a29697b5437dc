#pragma once
// Glyph measures that text layout asks for. A backend with real fonts installs its own metrics; the
// headless default gives every glyph the same advance so layouts are easy to predict in tests.
#include <memory>
#include <string_view>

namespace platform {

enum class FontStyle : unsigned {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Strikethrough = 8,
};
inline FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline FontStyle operator&(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
inline FontStyle operator~(FontStyle a) {
    return static_cast<FontStyle>(~static_cast<unsigned>(a) & 15u);
}
inline bool HasStyle(FontStyle set, FontStyle flag) {
    return (set & flag) != FontStyle::Normal;
}

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of a code point at a point size, in the label's units.
    virtual float Advance(char32_t codePoint, float pointSize, FontStyle style,
                          std::string_view font) const = 0;
    // Distance between the baselines of two lines of this size.
    virtual float LineHeight(float pointSize, std::string_view font) const = 0;
    // Height above the baseline; the rest of the line height lies below it.
    virtual float Ascent(float pointSize, std::string_view font) const = 0;
    // Width of an inline sprite; square by default.
    virtual float SpriteAdvance(float pointSize) const { return pointSize; }

    // The metrics every label measures with.
    static const FontMetrics& Get();
    // Installs metrics (null restores the fixed-advance ones); labels lay out again.
    static void Set(std::shared_ptr<const FontMetrics> metrics);
    // Grows on every Set, so cached layouts know they are stale.
    static int Generation();
};

}  // namespace platform
