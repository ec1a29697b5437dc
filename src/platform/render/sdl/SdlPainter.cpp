#include "platform/render/sdl/SdlPainter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Corners further out than this leave the fill to the window library: its edge sums would overflow.
constexpr float kRowFillReach = 4096.0f;

// One colour at all three corners, all near the screen: what a fill of rows can draw. A triangle
// with a level and an upright side may be half of a rectangle, which the software renderer fills
// by its rectangle rule instead: those stay with it.
bool IsFlatTriangle(const SDL_Vertex* verts, const int* t) {
    for (int k = 0; k < 3; ++k) {
        const SDL_Vertex& v = verts[t[k]];
        if (!SameColor(v.color, verts[t[0]].color) || !(std::abs(v.position.x) <= kRowFillReach) ||
            !(std::abs(v.position.y) <= kRowFillReach))
            return false;
    }
    const SDL_FPoint a = verts[t[0]].position, b = verts[t[1]].position, c = verts[t[2]].position;
    const bool upright = a.x == b.x || b.x == c.x || c.x == a.x;
    const bool level = a.y == b.y || b.y == c.y || c.y == a.y;
    return !(upright && level);
}

// The software renderer's own rule, so that the pixels are exactly the ones it would fill: corners
// cut to whole pixels and doubled, a pixel taken when its centre passes all three edge tests, the
// edges that are not top or left ones biased by one so that shared edges are filled once.
struct FixedPoint {
    long long x, y;
};

long long Cross(FixedPoint a, FixedPoint b, long long cx, long long cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool IsTopLeft(FixedPoint a, FixedPoint b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

long long FloorDiv(long long n, long long d) {
    const long long q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

// A sloped edge's test along the rows: at row Y it reads C + S X >= 0 with C running in equal steps,
// so the bound it sets on X (a floor of C over |S|) is kept as a quotient and a remainder stepped row
// by row instead of divided out each time. S > 0 bounds X from the left, S < 0 from the right.
struct EdgeBound {
    long long q = 0, r = 0, d = 1;  // floor(C / |S|) and C mod |S|
    long long dq = 0, dr = 0;       // their steps a row

    EdgeBound() = default;
    EdgeBound(long long c, long long dc, long long d) : d(d) {
        q = FloorDiv(c, d);
        r = c - q * d;
        dq = FloorDiv(dc, d);
        dr = dc - dq * d;
    }
    // Bounds no row: stands in where a triangle has one edge fewer on a side.
    static EdgeBound Open(long long far) {
        EdgeBound e;
        e.q = far;
        return e;
    }
    long long LeastX() const { return -q; }     // the least X with C + d X >= 0
    long long PastX() const { return q + 1; }  // past the greatest X with C - d X >= 0
    // Without branches on the remainder: whether it wraps changes from row to row unpredictably.
    void Step() {
        r += dr;
        const bool wraps = r >= d;
        q += dq + static_cast<long long>(wraps);
        r -= wraps ? d : 0;
    }
};

// The pixels of the triangle inside `bounds`, as one rectangle a row.
void AddTriangleRows(SDL_FPoint q0, SDL_FPoint q1, SDL_FPoint q2, const SDL_Rect& bounds, std::vector<SDL_Rect>& rows) {
    auto fixed = [](SDL_FPoint q) {
        return FixedPoint{static_cast<long long>(static_cast<int>(q.x)) * 2, static_cast<long long>(static_cast<int>(q.y)) * 2};
    };
    const FixedPoint p[3] = {fixed(q0), fixed(q1), fixed(q2)};
    const long long area = Cross(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    const long long sign = clockwise ? 1 : -1;
    const long long minX = std::min({p[0].x, p[1].x, p[2].x}) / 2, maxX = std::max({p[0].x, p[1].x, p[2].x}) / 2;
    const long long minY = std::min({p[0].y, p[1].y, p[2].y}) / 2, maxY = std::max({p[0].y, p[1].y, p[2].y}) / 2;
    const long long xBegin = std::max<long long>(minX, bounds.x), xEnd = std::min<long long>(maxX, bounds.x + bounds.w);
    long long yBegin = std::max<long long>(minY, bounds.y), yEnd = std::min<long long>(maxY, bounds.y + bounds.h);
    if (xEnd <= xBegin || yEnd <= yBegin) return;
    // Edge k runs from a to b; its test at pixel (X, Y) is sign * Cross(a, b, 2X + 1, 2Y + 1) + bias >= 0,
    // which along a row reads C + S X >= 0, C stepping by dC a row. A level edge (S = 0) passes whole
    // rows or none, as C >= 0: it only cuts the rows' range.
    struct Edge {
        long long c0, dc, s;  // C at row 0, its step, S
    };
    const FixedPoint ends[3][2] = {{p[1], p[2]}, {p[2], p[0]}, {p[0], p[1]}};
    Edge edges[3];
    for (int k = 0; k < 3; ++k) {
        const FixedPoint a = ends[k][0], b = ends[k][1];
        const long long bias = IsTopLeft(a, b, clockwise) ? 0 : -1;
        edges[k] = {sign * Cross(a, b, 1, 1) + bias, sign * (b.x - a.x) * 2, -sign * (b.y - a.y) * 2};
    }
    for (const Edge& e : edges) {
        if (e.s != 0) continue;
        if (e.dc > 0) yBegin = std::max(yBegin, -FloorDiv(e.c0, e.dc));     // the least Y with C >= 0
        else if (e.dc < 0) yEnd = std::min(yEnd, FloorDiv(e.c0, -e.dc) + 1);  // past the greatest
        else if (e.c0 < 0) return;
    }
    if (yEnd <= yBegin) return;
    const long long far = 1LL << 40;
    EdgeBound left[2] = {EdgeBound::Open(far), EdgeBound::Open(far)}, right[2] = {EdgeBound::Open(far), EdgeBound::Open(far)};
    int lefts = 0, rights = 0;
    for (const Edge& e : edges) {
        const long long c = e.c0 + e.dc * yBegin;
        if (e.s > 0 && lefts < 2) left[lefts++] = EdgeBound(c, e.dc, e.s);
        else if (e.s < 0 && rights < 2) right[rights++] = EdgeBound(c, e.dc, -e.s);
    }
    for (long long y = yBegin; y < yEnd; ++y) {
        const long long lo = std::max({xBegin, left[0].LeastX(), left[1].LeastX()});
        const long long hi = std::min({xEnd, right[0].PastX(), right[1].PastX()});
        left[0].Step(), left[1].Step(), right[0].Step(), right[1].Step();
        if (hi > lo) rows.push_back({static_cast<int>(lo), static_cast<int>(y), static_cast<int>(hi - lo), 1});
    }
}
// One pixel value over a run of pixels, four at a time where the run is long enough: a plain loop
// stores them one by one.
void FillPixels(Uint32* to, int count, Uint32 pixel) {
#if defined(__SSE2__)
    if (count >= 8) {
        const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
        Uint32* end = to + count;
        for (; to + 4 <= end; to += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to), four);
        count = static_cast<int>(end - to);
    }
#endif
    for (int i = 0; i < count; ++i) to[i] = pixel;
}
// Each colour channel of an 0RGB pixel times `rest` / 255, cut down: red and blue side by side in
// the halves of one word, where (x + 1 + (x >> 8)) >> 8 divides x <= 255 * 255 by 255 exactly.
Uint32 KeptPart(Uint32 pixel, Uint32 rest) {
    Uint32 rb = (pixel & 0x00FF00FFu) * rest;
    Uint32 g = ((pixel >> 8) & 0xFFu) * rest;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = ((g + 1 + (g >> 8)) >> 8) & 0xFFu;
    return rb | (g << 8);
}

// A run of 0RGB pixels blended by `rest` / 255 of each channel kept plus `added`, four at a time
// where the run allows.
void BlendPixels(Uint32* to, int count, Uint32 rest, Uint32 added) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i factor = _mm_set1_epi16(static_cast<short>(rest));
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF), plus = _mm_set1_epi32(static_cast<int>(added));
    auto kept = [&](__m128i v) {  // eight channels widened to sixteen bits
        v = _mm_mullo_epi16(v, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(to + x);
        const __m128i v = _mm_loadu_si128(at);
        const __m128i k = _mm_packus_epi16(kept(_mm_unpacklo_epi8(v, zero)), kept(_mm_unpackhi_epi8(v, zero)));
        _mm_storeu_si128(at, _mm_add_epi32(_mm_and_si128(k, rgb), plus));
    }
#endif
    for (; x < count; ++x) to[x] = added + KeptPart(to[x], rest);
}
}  // namespace

// The software renderer draws into its window's surface: once what it was given is drawn, rows of
// one colour are written there directly. Its own rectangle fill goes through the cache-bypassing
// stores meant for large areas, slow for short rows.
bool SdlPainter::FillRowsInPlace(SDL_Renderer* renderer, SDL_Color color, bool blended) {
    if (!m_software) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || surface->w != m_outputWidth ||
        surface->h != m_outputHeight || (blended && surface->format->format != SDL_PIXELFORMAT_RGB888) ||
        SDL_RenderFlush(renderer) != 0)
        return false;
    SDL_Rect clip{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect set{};
        SDL_RenderGetClipRect(renderer, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return true;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const Uint32 pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
    // Blending as the window library blends a rectangle over these pixels: each channel the sum of
    // source times alpha and destination times the rest, each part divided by 255 and cut down.
    const Uint32 rest = 255u - color.a;
    const Uint32 added = (static_cast<Uint32>(color.r * color.a / 255) << 16) |
                         (static_cast<Uint32>(color.g * color.a / 255) << 8) | static_cast<Uint32>(color.b * color.a / 255);
    auto* base = static_cast<unsigned char*>(surface->pixels);
    for (const SDL_Rect& r : m_rows) {
        const int x0 = std::max(r.x, clip.x), x1 = std::min(r.x + r.w, clip.x + clip.w);
        const int y0 = std::max(r.y, clip.y), y1 = std::min(r.y + r.h, clip.y + clip.h);
        for (int y = y0; y < y1 && x1 > x0; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * surface->pitch) + x0;
            if (!blended) {
                FillPixels(row, x1 - x0, pixel);
                continue;
            }
            BlendPixels(row, x1 - x0, rest, added);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

// Flat colour. Opaque rectangles on whole pixels are filled as rectangles; in software, triangles of
// one colour are filled row by row too: the software renderer tests every pixel of a triangle's
// bounds, which for the thin side faces and bands is mostly pixels outside them. See-through
// rectangles on whole pixels are blended into the window's pixels in place, sparing the scratch
// surface the library blends each triangle through.
void SdlPainter::DrawFlat(SDL_Renderer* renderer, const SDL_Vertex* verts, const int* first, int count, bool blended) {
    int geometryFrom = -1;  // the first triangle of a run still to hand over as geometry
    SDL_Color rowColor{};
    auto drawGeometry = [&](int upTo) {
        if (geometryFrom >= 0 && upTo > geometryFrom) Draw(renderer, nullptr, verts, first + geometryFrom, upTo - geometryFrom);
        geometryFrom = -1;
    };
    auto fillRows = [&] {
        if (m_rows.empty()) return;
        if (!FillRowsInPlace(renderer, rowColor, blended)) {
            SDL_SetRenderDrawColor(renderer, rowColor.r, rowColor.g, rowColor.b, rowColor.a);
            SDL_RenderFillRects(renderer, m_rows.data(), static_cast<int>(m_rows.size()));
        }
        m_rows.clear();
    };
    // Rows of one colour gather until the colour changes or geometry comes between.
    auto rowsIn = [&](SDL_Color c) {
        drawGeometry(0);
        if (!m_rows.empty() && !SameColor(c, rowColor)) fillRows();
        rowColor = c;
    };
    for (int t = 0; t < count;) {
        if (std::optional<SDL_Rect> rect = t + 6 <= count ? PixelRect(verts, first + t) : std::nullopt) {
            drawGeometry(t);
            rowsIn(verts[first[t]].color);
            m_rows.push_back(*rect);
            t += 6;
        } else if (!blended && m_software && IsFlatTriangle(verts, first + t)) {
            drawGeometry(t);
            rowsIn(verts[first[t]].color);
            AddTriangleRows(verts[first[t]].position, verts[first[t + 1]].position, verts[first[t + 2]].position,
                            SDL_Rect{0, 0, m_outputWidth, m_outputHeight}, m_rows);
            t += 3;
        } else {
            fillRows();
            if (geometryFrom < 0) geometryFrom = t;
            t += 3;
        }
    }
    drawGeometry(count);
    fillRows();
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
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                 !SDL_GetRenderTarget(renderer);
    if (SDL_GetRendererOutputSize(renderer, &m_outputWidth, &m_outputHeight) != 0) m_software = false;
    SDL_Window* window = m_software ? SDL_RenderGetWindow(renderer) : nullptr;
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    m_blendInPlace = surface && surface->format && surface->format->format == SDL_PIXELFORMAT_RGB888;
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
            if (opaque || m_blendInPlace) DrawFlat(renderer, verts, first + start, end - start, !opaque);
            else Draw(renderer, nullptr, verts, first + start, end - start);
            start = end;
        }
    }
    if (clipped) SDL_RenderSetClipRect(renderer, nullptr);
    if (m_opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
