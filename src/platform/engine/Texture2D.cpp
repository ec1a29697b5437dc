/*
 * Keeps a texture's pixels in memory and registers the object under a generated path, which Find
 * turns back into the object. The constructor adds the entry and the destructor removes it, so the
 * map holds living textures only. Pixel changes are announced by the version number that Apply
 * raises.
 */
#include "platform/engine/Texture2D.h"

#include <algorithm>
#include <map>

#include "platform/engine/RenderTexture.h"

namespace platform {

namespace {
// Textures outlive world resets only as long as their owners keep them.
std::map<std::string, const Texture2D*, std::less<>>& Living() {
    // The transparent std::less<> lets Find search with a string_view without building a string.
    static std::map<std::string, const Texture2D*, std::less<>> living;
    return living;
}
std::uint64_t& NextId() {
    static std::uint64_t next = 1;
    return next;
}
}  // namespace

Texture2D::Texture2D(int width, int height, bool mipChain)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_mipChain(mipChain) {
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, Color32{0, 0, 0, 0});
    // The number only grows, so a path is not reused for a later texture.
    m_path = std::string(PathPrefix) + std::to_string(NextId()++);
    Living()[m_path] = this;
}

Texture2D::~Texture2D() {
    Living().erase(m_path);
}

void Texture2D::ReadPixels(const RenderTexture& source) {
    const auto& from = source.pixels();
    // Clearing first leaves every pixel the source does not cover transparent, and the whole
    // picture if the source holds fewer pixels than its size calls for.
    std::fill(m_pixels.begin(), m_pixels.end(), Color32{0, 0, 0, 0});
    const int w = std::min(m_width, source.width()), h = std::min(m_height, source.height());
    if (from.size() < static_cast<std::size_t>(source.width()) * source.height()) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m_pixels[static_cast<std::size_t>(y) * m_width + x] = from[static_cast<std::size_t>(y) * source.width() + x];
}

void Texture2D::Apply() {
    ++m_version;
}

const Texture2D* Texture2D::Find(std::string_view imagePath) {
    auto it = Living().find(imagePath);
    return it == Living().end() ? nullptr : it->second;
}

}  // namespace platform
