/*
 * Adds a camera's screen filters as extra triangles on top of what is already in the draw list,
 * rather than processing pixels. AddCameraFilters walks the components of the camera's object in
 * order, with the clip set to the camera's area, and hands the material of each recognised filter
 * to its drawing function. Hexagons are generated afresh as a grid, while the blur reads back the
 * triangles from firstIndex onwards and appends enlarged, fainter copies. Because filters append
 * to the same list, a blur that follows hexagons smears those as well.
 */
#include "platform/render/sdl/FilterDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/vfx/CameraFilters.h"

namespace platform {

namespace {
constexpr float kSqrt3 = 1.7320508f;
// How far inside the radius a hexagon starts to show, as a share of the half diagonal.
constexpr float kHexagonFade = 0.3f;

Color32 WithAlpha(Color c, float alpha) {
    // The clamp lets callers pass products above 1, such as the fourfold edge opacity of the
    // hexagons.
    return ToColor32(Color(c.r, c.g, c.b, std::clamp(alpha, 0.0f, 1.0f)));
}

void DrawHexagons(const Material& m, Rect area, DrawList& out) {
    const float alpha = m.GetFloat(HexagonScreenFilter::HexagonAlpha);
    const float radius = m.GetFloat(HexagonScreenFilter::Radius);
    // Distances are measured in half diagonals, so a corner of the area lies at 1. At a radius of
    // 1.3 even a cell there has faded to nothing, and the whole grid can be skipped.
    if (alpha <= 0 || radius > 1 + kHexagonFade) return;
    // The border colour's alpha is the shader's glow; the hexagons take their opacity from the alpha.
    const Color border = m.GetColor(HexagonScreenFilter::BorderColor);
    const float spot = m.GetFloat(HexagonScreenFilter::SpotSize);
    // The cell size follows the height of the area: 800 pixels with a spot of 2 gives 40. A spot
    // of zero or less counts as 2, and the floor of 6 pixels bounds the number of cells.
    const float size = std::max(6.0f, area.height * (spot > 0 ? spot : 2) / 40);
    const float line = std::max(1.0f, m.GetFloat(HexagonScreenFilter::BorderSize) * 2);
    const Vector2 centre = area.center();
    const float halfDiagonal = std::sqrt(area.width * area.width + area.height * area.height) / 2;
    // Spacing for hexagons with a corner at the top: neighbours in a row are sqrt(3) sizes apart
    // and rows 1.5 sizes apart, with odd rows shifted by half a step so that they interlock.
    const float stepX = kSqrt3 * size, stepY = 1.5f * size;
    const int rows = static_cast<int>(area.height / stepY) + 2;
    const int columns = static_cast<int>(area.width / stepX) + 2;
    Vector2 corners[6];
    // Starting at -1 and running past the far edge covers cells whose centres lie outside but
    // which reach into the area; the clip trims the rest. Row -1 counts as odd in the bit test, so
    // it is shifted like row 1.
    for (int row = -1; row <= rows; ++row) {
        const float y = area.yMin() + static_cast<float>(row) * stepY;
        const float shift = (row & 1) ? stepX / 2 : 0;
        for (int column = -1; column <= columns; ++column) {
            const Vector2 c{area.xMin() + static_cast<float>(column) * stepX + shift, y};
            const float d = (c - centre).Magnitude() / halfDiagonal;
            // Opacity rises from 0 to 1 over the 0.3 before the radius: with radius 0.8, a cell at
            // distance 0.65 gets -0.15 / 0.3 + 1 = 0.5, and those from 0.8 outwards show fully.
            const float shown = std::clamp((d - radius) / kHexagonFade + 1, 0.0f, 1.0f);
            if (shown <= 0) continue;
            for (int k = 0; k < 6; ++k) {
                const float angle = Mathf::PI / 3 * static_cast<float>(k) + Mathf::PI / 6;
                // Pulling the corners in by the line width leaves room for the outlines between
                // neighbouring cells.
                corners[k] = c + Vector2{std::cos(angle), std::sin(angle)} * (size - line);
            }
            out.AddConvex(corners, 6, WithAlpha(border, alpha * shown));
            const Color32 edge = WithAlpha(border, alpha * 4 * shown);
            for (int k = 0; k < 6; ++k) out.AddLine(corners[k], corners[(k + 1) % 6], line, edge, edge);
        }
    }
}

// Faint copies of the camera's picture, each a little larger about the middle: the edges smear
// outwards as a zoom blur does.
void DrawRadialBlur(const Material& m, Rect area, DrawList& out, int firstIndex) {
    const float strength = std::abs(m.GetFloat(RadialBlurFilter::Intensity));
    if (strength < 1e-4f) return;
    const Vector2 centre = area.center();
    // The camera's batches as they stand (cut to where its triangles start): the copies are added
    // after them and may extend the last.
    std::vector<DrawBatch> picture;
    for (DrawBatch batch : out.batches()) {
        // A batch can straddle the start: one with first index 90 and count 30 ends at 120, so for
        // firstIndex 100 it is cut to first index 100 and count 20.
        const int end = batch.firstIndex + batch.indexCount;
        if (end <= firstIndex) continue;
        batch.firstIndex = std::max(batch.firstIndex, firstIndex);
        batch.indexCount = end - batch.firstIndex;
        picture.push_back(batch);
    }
    std::vector<DrawVertex> ghost;
    std::vector<int> indices;
    constexpr int kCopies = 3;
    for (int copy = 1; copy <= kCopies; ++copy) {
        // With a strength of 0.3 the copies are scaled by 1.2, 1.4 and 1.6, and keep 0.45, 0.30
        // and 0.15 of their alpha, so the widest is the faintest.
        const float scale = 1 + strength * 2 * static_cast<float>(copy) / kCopies;
        const float keep = 0.45f * (1 - static_cast<float>(copy - 1) / kCopies);
        for (const DrawBatch& batch : picture) {
            ghost.clear();
            indices.clear();
            for (int i = 0; i < batch.indexCount; ++i) {
                // Vertices are copied out one per index, so shared ones are repeated and the new
                // indices simply count up. They are gathered in `ghost` first because AddVertices
                // may move the array being read.
                DrawVertex v = out.vertices()[static_cast<size_t>(out.indices()[static_cast<size_t>(batch.firstIndex + i)])];
                v.position = centre + (v.position - centre) * scale;
                v.color.a = static_cast<std::uint8_t>(std::lround(v.color.a * keep));
                ghost.push_back(v);
                indices.push_back(i);
            }
            if (ghost.empty()) continue;
            const int base = out.AddVertices(ghost.data(), static_cast<int>(ghost.size()));
            // The copies take the batch's texture but the clip now current in the list, which is
            // the camera's area.
            out.AddTriangles(batch.texture, base, indices.data(), static_cast<int>(indices.size()));
        }
    }
}
}  // namespace

void AddCameraFilters(const Camera& camera, Rect area, DrawList& out, int firstIndex) {
    const GameObject* go = camera.gameObject();
    if (!go) return;
    out.PushClip(area);
    for (const auto& component : go->Components()) {
        const Component* c = component.get();
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (const auto* blur = dynamic_cast<const RadialBlurFilter*>(c)) {
            if (blur->material) DrawRadialBlur(*blur->material, area, out, firstIndex);
        } else if (const auto* hexagons = dynamic_cast<const HexagonScreenFilter*>(c)) {
            if (hexagons->material) DrawHexagons(*hexagons->material, area, out);
        }
    }
    out.PopClip();
}

}  // namespace platform
