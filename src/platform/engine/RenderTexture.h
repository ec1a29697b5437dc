#pragma once
// An off-screen image a camera may draw into, described by its size, depth buffer, format and
// name only; backends that draw give it pixels.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, Depth };

class RenderTexture {
public:
    RenderTexture(int width, int height, std::string name = "RenderTexture")
        : m_width(width), m_height(height), m_name(std::move(name)) {}
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format, std::string name)
        : m_width(width), m_height(height), m_depth(depthBits), m_format(format), m_name(std::move(name)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    // Bits of the depth buffer; 0 for none.
    int depth() const { return m_depth; }
    RenderTextureFormat format() const { return m_format; }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // What a camera drew here last, top row first; empty until a camera has drawn.
    const std::vector<Color32>& pixels() const { return m_pixels; }
    std::vector<Color32>& pixels() { return m_pixels; }

private:
    std::vector<Color32> m_pixels;
    int m_width;
    int m_height;
    int m_depth = 0;
    RenderTextureFormat m_format = RenderTextureFormat::Default;
    std::string m_name;
};

}  // namespace platform
