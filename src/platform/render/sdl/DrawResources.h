#pragma once
// What the drawing passes ask of the backend: pictures by image path and glyphs of the real font,
// both as textures of the draw list. The window backend implements it over its renderer.
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/widgets/FontMetrics.h"

namespace platform {

struct GlyphQuad {
    int texture = 0;
    Rect uv;         // normalised part of the texture
    Vector2 offset;  // top-left of the quad from the pen position on the baseline, pixels, y down
    Vector2 size;    // pixels
};

// The luminance of a colour, as grey pictures are drawn.
inline float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

class DrawResources {
public:
    virtual ~DrawResources() = default;
    // The texture of a picture in the data folder's atlas; 0 when it cannot be read (each missing
    // path is logged once).
    virtual int Picture(std::string_view imagePath) = 0;
    // The same picture in the luminance of its pixels, alpha kept; 0 when it cannot be read.
    virtual int GrayPicture(std::string_view imagePath) { return Picture(imagePath); }
    virtual Vector2 TextureSize(int texture) const = 0;
    // The glyph at a size in whole pixels; null for a blank (a space) or a glyph the font lacks.
    virtual const GlyphQuad* Glyph(std::string_view font, int pixelSize, FontStyle style,
                                   char32_t codePoint) = 0;
};

}  // namespace platform
