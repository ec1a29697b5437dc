#pragma once
// The real fonts: files found by name in the data folder's "Assets/Fonts" (the shipped DejaVu Sans
// by default, the system's copy when the shipped one is missing), opened per pixel size, measured
// and rendered glyph by glyph. Other fonts in the folder stand in for glyphs the font lacks.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/FontMetrics.h"

namespace platform {

struct RenderedGlyph {
    PixelImage image;  // white, coverage in alpha, cropped to the ink
    Vector2 offset;    // top-left of the image from the pen position on the baseline, y down
};

class FontLibrary {
public:
    // Null when the font library cannot start or no font file is found at all.
    static std::shared_ptr<FontLibrary> Open();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file a font name and style draw with (the default font for an empty or unknown name).
    std::string ResolvePath(std::string_view font, bool bold) const;

    // Measures at a size in whole pixels.
    float Advance(std::string_view font, FontStyle style, char32_t codePoint, int pixelSize);
    float LineSkip(std::string_view font, int pixelSize);
    float Ascent(std::string_view font, int pixelSize);
    // Nothing for blanks and for sizes below a pixel.
    std::optional<RenderedGlyph> Render(std::string_view font, FontStyle style, char32_t codePoint,
                                        int pixelSize);

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The toolkit's text layout measured with the real font: advances per character, the line height
// and ascent, all scaled from one reference size so layouts do not depend on the drawing scale.
class TtfFontMetrics : public FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<FontLibrary> library);
    ~TtfFontMetrics() override;
    float Advance(char32_t codePoint, float pointSize, FontStyle style, std::string_view font) const override;
    float LineHeight(float pointSize, std::string_view font) const override;
    float Ascent(float pointSize, std::string_view font) const override;

    static constexpr int ReferenceSize = 64;

private:
    struct Cache;
    std::shared_ptr<FontLibrary> m_library;
    std::unique_ptr<Cache> m_cache;
};

}  // namespace platform
