/*
 * Works in stages that are cached apart: glyphs parsed from the text, their layout in the
 * rectangle, and the preferred sizes. A setter returns early on an equal value, otherwise drops
 * the stages its value affects and marks the graphic dirty. The const getters rebuild a dropped
 * stage when next read, hence the mutable caches. Rectangle, colour and font metrics can change
 * without passing through a setter here, so the layout compares them on each read.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/RectTransform.h"

namespace platform {

Label::Label() = default;

// Invalidates all stages; -1 in the preferred sizes means not measured, which their getters test
// with < 0.
void Label::TextChanged() {
    m_glyphsValid = false;
    m_infoValid = false;
    m_preferredWidth = -1;
    m_preferredHeight = -1;
    SetAllDirty();
}

void Label::StyleChanged() {
    TextChanged();
}

void Label::SetText(std::string text) {
    if (m_text == text) return;
    m_text = std::move(text);
    TextChanged();
}
void Label::SetFontSize(float size) {
    if (m_settings.fontSize == size) return;
    m_settings.fontSize = size;
    StyleChanged();
}
void Label::SetFontStyle(FontStyle style) {
    if (m_settings.style == style) return;
    m_settings.style = style;
    StyleChanged();
}
void Label::SetFont(std::string name) {
    if (m_settings.font == name) return;
    m_settings.font = std::move(name);
    StyleChanged();
}
// Alignment only moves characters, so the parsed glyphs and preferred sizes stay cached.
void Label::SetAlignment(TextAlignment alignment) {
    if (m_settings.alignment == alignment) return;
    m_settings.alignment = alignment;
    m_infoValid = false;
    SetVerticesDirty();
}
void Label::SetWrapping(bool on) {
    if (m_settings.wrapping == on) return;
    m_settings.wrapping = on;
    StyleChanged();
}
void Label::SetOverflow(TextOverflow mode) {
    if (m_settings.overflow == mode) return;
    m_settings.overflow = mode;
    m_infoValid = false;
    SetVerticesDirty();
}
void Label::SetRichText(bool on) {
    if (m_settings.richText == on) return;
    m_settings.richText = on;
    StyleChanged();
}
void Label::SetLineSpacing(float spacing) {
    if (m_settings.lineSpacing == spacing) return;
    m_settings.lineSpacing = spacing;
    StyleChanged();
}
// Leaves the layout valid on purpose: textInfo() sees the differing count and updates the
// visibility flags without laying out again.
void Label::SetMaxVisibleCharacters(int count) {
    if (count < 0) count = 0;
    if (m_settings.maxVisibleCharacters == count) return;
    m_settings.maxVisibleCharacters = count;
    SetVerticesDirty();
}

// The colour belongs to the graphic and is not tracked in m_settings, so layouts get a copy
// carrying the current one.
TextSettings Label::Settings() const {
    TextSettings s = m_settings;
    s.color = color();
    return s;
}

const std::vector<TextLayout::Glyph>& Label::Glyphs() const {
    if (!m_glyphsValid) {
        m_glyphs = TextLayout::Parse(m_text, m_settings);
        m_glyphsValid = true;
    }
    return m_glyphs;
}

const TextInfo& Label::textInfo() const {
    Rect r = rectTransform()->rect();
    int metrics = FontMetrics::Generation();
    if (!m_infoValid || r != m_infoRect || color() != m_infoColor || metrics != m_infoMetrics) {
        m_info = TextLayout::Layout(Glyphs(), Settings(), r);
        m_infoValid = true;
        m_infoRect = r;
        m_infoColor = color();
        m_infoMetrics = metrics;
        m_infoVisible = m_settings.maxVisibleCharacters;
    } else if (m_infoVisible != m_settings.maxVisibleCharacters) {
        // A reveal step only changes which characters show.
        m_infoVisible = m_settings.maxVisibleCharacters;
        // With a count of 3, characters 0 to 2 show, unless they are white space, have no size or
        // sit on a truncated line.
        for (auto& c : m_info.characterInfo) {
            bool cut = m_info.lineInfo[static_cast<size_t>(c.lineIndex)].truncated;
            c.isVisible =
                !cut && !TextLayout::IsWhiteSpace(c.character) && c.index < m_infoVisible && c.pointSize > 0;
        }
    }
    return m_info;
}

TextInfo Label::GetTextInfo(std::string_view text) const {
    TextSettings s = Settings();
    return TextLayout::Layout(TextLayout::Parse(text, s), s, rectTransform()->rect());
}

std::string Label::GetParsedText() const {
    return TextLayout::PlainText(Glyphs());
}

// The width returned is the text's own preferred width even when a narrower one is passed; only
// the height responds to the argument. With no width given, the text is laid out unwrapped at that
// preferred width.
Vector2 Label::GetPreferredValues(std::string_view text, float width) const {
    TextSettings s = Settings();
    auto glyphs = TextLayout::Parse(text, s);
    float w = TextLayout::PreferredWidth(glyphs, s);
    s.alignment = TextAlignment::TopLeft;
    if (width <= 0) s.wrapping = false;
    float h = TextLayout::Layout(glyphs, s, Rect{0, 0, width > 0 ? width : w, 0}).size.y;
    return {w, h};
}

float Label::preferredWidth() const {
    int metrics = FontMetrics::Generation();
    if (m_preferredWidth < 0 || m_preferredMetrics != metrics) {
        m_preferredWidth = TextLayout::PreferredWidth(Glyphs(), Settings());
        m_preferredMetrics = metrics;
        // Both sizes share m_preferredMetrics, so once it is refreshed an old height would pass
        // for current unless dropped here.
        m_preferredHeight = -1;
    }
    return m_preferredWidth;
}

float Label::preferredHeight() const {
    float width = rectTransform()->rect().width;
    int metrics = FontMetrics::Generation();
    // preferredWidth() has to run before the height is stored, since it refreshes the shared
    // metrics stamp and may reset the height to -1.
    if (m_preferredHeight < 0 || m_preferredHeightWidth != width || m_preferredMetrics != metrics) {
        (void)preferredWidth();
        TextSettings s = Settings();
        s.alignment = TextAlignment::TopLeft;
        m_preferredHeight = TextLayout::Layout(Glyphs(), s, Rect{0, 0, width, 0}).size.y;
        m_preferredHeightWidth = width;
    }
    return m_preferredHeight;
}

}  // namespace platform
