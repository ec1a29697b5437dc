#pragma once
// An off-screen image a camera may draw into, described by its size and name only; backends
// that draw give it pixels.
#include <string>
#include <utility>

namespace platform {

class RenderTexture {
public:
    RenderTexture(int width, int height, std::string name = "RenderTexture")
        : m_width(width), m_height(height), m_name(std::move(name)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    int m_width;
    int m_height;
    std::string m_name;
};

}  // namespace platform
