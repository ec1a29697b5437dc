#pragma once
// One frame's drawing as plain triangles in window pixels (origin top-left), cut into batches that
// share a texture and a clip rectangle. The scene and canvas passes fill it; the painter sends it to
// the window. Kept free of any window library so the passes can be measured and checked on their own.
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

struct DrawVertex {
    Vector2 position;  // pixels from the top-left
    Color32 color;
    Vector2 uv;  // ignored without a texture
};

struct DrawBatch {
    int texture = 0;           // 0 draws flat colour
    std::optional<Rect> clip;  // pixels from the top-left
    int firstIndex = 0;
    int indexCount = 0;
};

class DrawList {
public:
    void Clear();

    // Clip rectangles nest: each one is cut to the one around it.
    void PushClip(Rect pixels);
    void PopClip();
    const std::optional<Rect>& clip() const { return m_clip; }
    // True when the current clip leaves nothing to draw.
    bool ClippedAway() const { return m_clip && (m_clip->width <= 0 || m_clip->height <= 0); }

    // Adds the vertices and returns the index of the first; triangles then refer to it.
    int AddVertices(const DrawVertex* vertices, int count);
    // Three indices per triangle, relative to `base` (the result of AddVertices).
    void AddTriangles(int texture, int base, const int* indices, int count);

    // Helpers built on the two above.
    void AddQuad(int texture, const Vector2 corners[4], Color32 color, Rect uv = {0, 0, 1, 1});
    void AddRect(Rect pixels, Color32 color) {
        const Vector2 c[4] = {{pixels.xMin(), pixels.yMin()},
                              {pixels.xMax(), pixels.yMin()},
                              {pixels.xMax(), pixels.yMax()},
                              {pixels.xMin(), pixels.yMax()}};
        AddQuad(0, c, color);
    }
    // A convex polygon as a fan, one colour.
    void AddConvex(const Vector2* points, int count, Color32 color);
    // A straight band `width` pixels wide between two points.
    void AddLine(Vector2 a, Vector2 b, float width, Color32 colorA, Color32 colorB);
    // A soft round spot: full colour in the middle, fading to clear at the radius.
    void AddGlow(Vector2 centre, float radius, Color32 color);

    const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }
    int triangleCount() const { return static_cast<int>(m_indices.size() / 3); }

private:
    DrawBatch& BatchFor(int texture);
    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<DrawBatch> m_batches;
    std::vector<std::optional<Rect>> m_clipStack;
    std::optional<Rect> m_clip;
};

// Pixel rectangles and colour conversions shared by the passes.
Rect IntersectRects(const Rect& a, const Rect& b);
Color32 ToColor32(Color c);

}  // namespace platform
