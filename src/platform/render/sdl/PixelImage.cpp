/*
 * Wraps SDL_image so that a grid of Color32 pixels can be filled, read, written to a PNG and
 * loaded back. The pixels sit in one vector, row after row with no gaps, so pixel (x, y) is found
 * at y * width + x. Saving lends that memory to SDL, while loading converts the picture to the
 * same four-byte layout and copies it in.
 */
#include "platform/render/sdl/PixelImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/engine/Log.h"

namespace platform {

// Negative sizes become 0, so the product below cannot wrap into a huge allocation.
PixelImage::PixelImage(int width, int height, Color32 fill)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), fill) {}

Color32 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void PixelImage::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = c;
}

bool PixelImage::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Error("cannot write an empty picture to " + path);
        return false;
    }
    // Color32 is laid out r, g, b, a in memory, which is SDL's ABGR8888 on little and big endian
    // alike under the RGBA32 alias.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(m_pixels.data()), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32);
    // The surface borrows m_pixels and does not copy them, so freeing it later leaves the image
    // intact.
    if (!surface) {
        Log::Error(std::string("cannot wrap pixels for ") + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::optional<PixelImage> PixelImage::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // Converting first means the copy below deals with four bytes per pixel whatever format the
    // file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because an SDL row may be padded: pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.m_pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform
