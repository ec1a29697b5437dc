#include "platform/render/sdl/SdlPainter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/SdlDrawResources.h"

namespace platform {

void SdlPainter::Paint(SDL_Renderer* renderer, const DrawList& list, const SdlDrawResources& resources) {
    const auto& src = list.vertices();
    m_vertices.resize(src.size() * sizeof(SDL_Vertex));
    auto* verts = reinterpret_cast<SDL_Vertex*>(m_vertices.data());
    for (size_t i = 0; i < src.size(); ++i) {
        const DrawVertex& v = src[i];
        verts[i].position = {v.position.x, v.position.y};
        verts[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        verts[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    m_opaque = false;
    const auto& indices = list.indices();
    bool clipped = false;
    for (const DrawBatch& b : list.batches()) {
        if (b.indexCount <= 0) continue;
        if (b.clip) {
            int x0 = static_cast<int>(std::floor(b.clip->xMin())),
                y0 = static_cast<int>(std::floor(b.clip->yMin()));
            int x1 = static_cast<int>(std::ceil(b.clip->xMax())),
                y1 = static_cast<int>(std::ceil(b.clip->yMax()));
            if (x1 <= x0 || y1 <= y0) continue;
            SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(renderer, &r);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipped = false;
        }
        // Hand the renderer only the vertices this batch uses: it looks at every vertex it is given.
        const int* first = &indices[static_cast<size_t>(b.firstIndex)];
        auto [lo, hi] = std::minmax_element(first, first + b.indexCount);
        m_indices.assign(first, first + b.indexCount);
        for (int& i : m_indices) i -= *lo;
        SDL_Texture* texture = b.texture ? resources.Texture(b.texture) : nullptr;
        // Flat colour that covers what lies under it needs no blending: the software renderer then
        // writes the pixels instead of mixing each one, and the picture is the same.
        bool opaque = !texture;
        for (int k = 0; opaque && k < b.indexCount; ++k) opaque = verts[first[k]].color.a == 255;
        if (opaque != m_opaque) {
            SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            m_opaque = opaque;
        }
        SDL_RenderGeometry(renderer, texture, verts + *lo, *hi - *lo + 1, m_indices.data(), b.indexCount);
    }
    if (clipped) SDL_RenderSetClipRect(renderer, nullptr);
    if (m_opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
