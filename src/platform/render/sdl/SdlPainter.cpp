#include "platform/render/sdl/SdlPainter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/SdlDrawResources.h"

namespace platform {

// Hands the renderer only the vertices these triangles use: it looks at every vertex it is given.
void SdlPainter::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* verts, const int* first,
                      int count) {
    auto [lo, hi] = std::minmax_element(first, first + count);
    m_indices.assign(first, first + count);
    for (int& i : m_indices) i -= *lo;
    SDL_RenderGeometry(renderer, texture, verts + *lo, *hi - *lo + 1, m_indices.data(), count);
}

namespace {
// Two triangles (a b c)(a c d) of one colour that tile a rectangle whose corners lie on whole
// pixels: the rectangle, else nothing.
std::optional<SDL_Rect> PixelRect(const SDL_Vertex* verts, const int* t) {
    if (t[3] != t[0] || t[4] != t[2]) return std::nullopt;
    const SDL_Vertex* c[4] = {&verts[t[0]], &verts[t[1]], &verts[t[2]], &verts[t[5]]};
    for (const SDL_Vertex* v : c) {
        const SDL_Color a = c[0]->color, b = v->color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return std::nullopt;
        if (v->position.x != std::floor(v->position.x) || v->position.y != std::floor(v->position.y))
            return std::nullopt;
    }
    // a and c are opposite corners; b and d each share an edge coordinate with both of them.
    const SDL_FPoint a = c[0]->position, b = c[1]->position, cc = c[2]->position, d = c[3]->position;
    const bool bAcross = (b.x == a.x && b.y == cc.y && d.x == cc.x && d.y == a.y) ||
                         (b.x == cc.x && b.y == a.y && d.x == a.x && d.y == cc.y);
    if (!bAcross || a.x == cc.x || a.y == cc.y) return std::nullopt;
    const int x0 = static_cast<int>(std::min(a.x, cc.x)), y0 = static_cast<int>(std::min(a.y, cc.y));
    const int x1 = static_cast<int>(std::max(a.x, cc.x)), y1 = static_cast<int>(std::max(a.y, cc.y));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// Opaque flat triangles; rectangles on whole pixels are filled as rectangles, which the software
// renderer does row by row instead of testing every pixel of each triangle's bounds.
void SdlPainter::DrawOpaque(SDL_Renderer* renderer, const SDL_Vertex* verts, const int* first, int count) {
    int pending = 0;
    for (int t = 0; t < count;) {
        std::optional<SDL_Rect> rect = t + 6 <= count ? PixelRect(verts, first + t) : std::nullopt;
        if (!rect) {
            t += 3;
            continue;
        }
        if (t > pending) Draw(renderer, nullptr, verts, first + pending, t - pending);
        const SDL_Color c = verts[first[t]].color;
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &*rect);
        t += 6;
        pending = t;
    }
    if (count > pending) Draw(renderer, nullptr, verts, first + pending, count - pending);
}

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
        SDL_Texture* texture = b.texture ? resources.Texture(b.texture) : nullptr;
        const int* first = &indices[static_cast<size_t>(b.firstIndex)];
        // Flat colour that covers what lies under it needs no blending: the software renderer then
        // writes the pixels instead of mixing each one through a scratch surface, and the picture
        // is the same. Runs of such triangles go without, in their order among the others.
        auto opaqueAt = [&](int t) {
            return !texture && verts[first[t]].color.a == 255 && verts[first[t + 1]].color.a == 255 &&
                   verts[first[t + 2]].color.a == 255;
        };
        if (texture) {
            Draw(renderer, texture, verts, first, b.indexCount);
            continue;
        }
        for (int start = 0; start < b.indexCount;) {
            const bool opaque = opaqueAt(start);
            int end = start + 3;
            while (end < b.indexCount && opaqueAt(end) == opaque) end += 3;
            if (opaque != m_opaque) {
                SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                m_opaque = opaque;
            }
            if (opaque) DrawOpaque(renderer, verts, first + start, end - start);
            else Draw(renderer, nullptr, verts, first + start, end - start);
            start = end;
        }
    }
    if (clipped) SDL_RenderSetClipRect(renderer, nullptr);
    if (m_opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
