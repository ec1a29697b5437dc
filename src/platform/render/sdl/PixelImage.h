#pragma once
// A picture held as 8-bit RGBA pixels, top row first: what a screenshot captures, and what tests read
// back from a PNG to check colours at known places.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Color32 fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width <= 0 || m_height <= 0; }
    // Rows counted from the top, as in the file. Out-of-range reads give a clear pixel.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);
    std::vector<Color32>& pixels() { return m_pixels; }
    const std::vector<Color32>& pixels() const { return m_pixels; }

    // False (with an error line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // Any format the picture loader reads (PNG, JPEG...); nothing when the file is missing or bad.
    static std::optional<PixelImage> Load(const std::string& path);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
};

}  // namespace platform
