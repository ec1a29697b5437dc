#pragma once
// A rich-text label: its text and style, the characters laid out in its rectangle (position, size
// and colour of each, for drawing and for placing inline icons), a count of visible characters for
// letter-by-letter reveals, and its preferred size for layouts.
#include <climits>
#include <string>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/TextLayout.h"

namespace platform {

class Label : public Graphic, public ILayoutElement {
public:
    Label();

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    float fontSize() const { return m_settings.fontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return m_settings.style; }
    void SetFontStyle(FontStyle style);
    // The font's name, for backends that draw with real fonts.
    const std::string& font() const { return m_settings.font; }
    void SetFont(std::string name);
    // The material the label's glyphs are drawn with; each label has its own, so a shader property
    // set on it (a dissolve cut-off) touches this text only.
    Material& fontMaterial() { return m_fontMaterial; }
    const Material& fontMaterial() const { return m_fontMaterial; }
    TextAlignment alignment() const { return m_settings.alignment; }
    void SetAlignment(TextAlignment alignment);
    bool wrapping() const { return m_settings.wrapping; }
    void SetWrapping(bool on);
    TextOverflow overflow() const { return m_settings.overflow; }
    void SetOverflow(TextOverflow mode);
    bool richText() const { return m_settings.richText; }
    void SetRichText(bool on);
    float lineSpacing() const { return m_settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    // Characters from this index on are not drawn (a reveal tweens it from 0 to characterCount).
    int maxVisibleCharacters() const { return m_settings.maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count);

    // The layout for the current rectangle, redone only when something changed.
    const TextInfo& textInfo() const;
    int characterCount() const { return textInfo().characterCount; }
    // Lays out now (the layout is otherwise made on first use).
    void ForceMeshUpdate() const { (void)textInfo(); }
    // Lays out another text with this label's settings and rectangle, leaving the label alone.
    TextInfo GetTextInfo(std::string_view text) const;
    // The text without its tags.
    std::string GetParsedText() const;
    // Preferred size of a text laid out with this label's settings; a width of 0 or less means
    // without wrapping.
    Vector2 GetPreferredValues(std::string_view text, float width) const;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

private:
    Material m_fontMaterial{"UIFont", "Font Material"};
    void TextChanged();
    void StyleChanged();
    const std::vector<TextLayout::Glyph>& Glyphs() const;
    TextSettings Settings() const;
    std::string m_text;
    TextSettings m_settings;
    mutable std::vector<TextLayout::Glyph> m_glyphs;
    mutable bool m_glyphsValid = false;
    mutable TextInfo m_info;
    mutable bool m_infoValid = false;
    mutable Rect m_infoRect;
    mutable Color m_infoColor;
    mutable int m_infoMetrics = -1;
    mutable int m_infoVisible = INT_MAX;
    mutable float m_preferredWidth = -1;
    mutable float m_preferredHeight = -1;
    mutable float m_preferredHeightWidth = -1;
    mutable int m_preferredMetrics = -1;
};

}  // namespace platform
