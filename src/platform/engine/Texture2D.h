#pragma once
// A picture made at run time from pixels (8-bit RGBA, top row first). While it lives, images and
// the drawing backends find it by its image path like a picture file of the data folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

class RenderTexture;

enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    Texture2D(int width, int height, bool mipChain = false);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool mipChain() const { return m_mipChain; }
    TextureWrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_wrapMode = mode; }
    const std::vector<Color32>& pixels() const { return m_pixels; }
    // x from the left, y from the top; outside the picture nothing happens. Apply publishes it.
    void SetPixel(int x, int y, Color32 color) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) m_pixels[static_cast<std::size_t>(y) * m_width + x] = color;
    }
    // The path images show it by.
    const std::string& imagePath() const { return m_path; }
    // Bumped by each Apply, so a backend knows its copy is stale.
    std::uint64_t version() const { return m_version; }

    // Copies what a camera last drew into the source, from its top-left corner; a smaller source
    // leaves the rest clear.
    void ReadPixels(const RenderTexture& source);
    // Publishes the pixels to the drawing backends.
    void Apply();

    // The living texture with that path, or none.
    static const Texture2D* Find(std::string_view imagePath);
    static constexpr std::string_view PathPrefix = "runtime:";

private:
    int m_width;
    int m_height;
    bool m_mipChain;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    std::vector<Color32> m_pixels;
    std::string m_path;
    std::uint64_t m_version = 0;
};

}  // namespace platform
