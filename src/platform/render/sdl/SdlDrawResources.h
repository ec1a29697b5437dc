#pragma once
// The window's textures behind the draw list: pictures read from the data folder's "Assets/Atlas"
// by image path (a missing one is logged once and drawn as a placeholder by the passes), and glyphs
// of the real font packed into atlas pages. Internal to the window backend.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/sdl/DrawResources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontLibrary;

class SdlDrawResources : public DrawResources {
public:
    SdlDrawResources(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);
    ~SdlDrawResources() override;
    SdlDrawResources(const SdlDrawResources&) = delete;
    SdlDrawResources& operator=(const SdlDrawResources&) = delete;

    int Picture(std::string_view imagePath) override;
    // Pictures made in memory have no grey copy: they draw as they are.
    int GrayPicture(std::string_view imagePath) override;
    Vector2 TextureSize(int texture) const override;
    const GlyphQuad* Glyph(std::string_view font, int pixelSize, FontStyle style,
                           char32_t codePoint) override;

    SDL_Texture* Texture(int texture) const;
    // The file a picture path reads from: a path under "Assets/Atlas", or a file path inside the data
    // folder; empty when there is none or the path leaves the data folder.
    static std::string PictureFile(std::string_view imagePath);
    // Drops every picture so changed files are read again; glyphs stay.
    void ForgetPictures();

private:
    // A texture made in memory (`Texture2D`), copied again whenever it has changed.
    int RuntimePicture(std::string_view imagePath);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
