/*
 * Turns quads, convex polygons, lines and glows into indexed triangles held in growing vertex,
 * index and batch arrays. BatchFor compares the texture and the current clip with the last batch
 * alone, so drawing order is kept and a change of either starts a new run of indices. Triangles
 * carry the clip in force when they are added, so a push must come before the drawing it bounds
 * and its pop after.
 */
#include "platform/render/sdl/DrawList.h"

#include <cmath>

namespace platform {

void DrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_clipStack.clear();
    m_clip.reset();
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    // Clamping the far edges keeps a disjoint pair from giving a negative size: spans 0 to 5 and
    // 10 to 20 give x0 = 10 and x1 = 5, which becomes a zero width at 10 that ClippedAway
    // recognises.
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Color32 ToColor32(Color c) {
    return Color32::From(c);
}

void DrawList::PushClip(Rect pixels) {
    // The outer clip is saved even when there is none, so the matching pop restores "no clip" too.
    m_clipStack.push_back(m_clip);
    m_clip = m_clip ? IntersectRects(*m_clip, pixels) : pixels;
}

void DrawList::PopClip() {
    if (m_clipStack.empty()) return;
    m_clip = m_clipStack.back();
    m_clipStack.pop_back();
}

DrawBatch& DrawList::BatchFor(int texture) {
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().clip != m_clip) {
        DrawBatch b;
        b.texture = texture;
        b.clip = m_clip;
        // Batches cover consecutive runs of m_indices, so the batch must be fetched before its
        // indices are appended.
        b.firstIndex = static_cast<int>(m_indices.size());
        m_batches.push_back(b);
    }
    return m_batches.back();
}

int DrawList::AddVertices(const DrawVertex* vertices, int count) {
    int base = static_cast<int>(m_vertices.size());
    // The source must not point into m_vertices, since the insert may move that storage.
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    return base;
}

void DrawList::AddTriangles(int texture, int base, const int* indices, int count) {
    if (count <= 0 || ClippedAway()) return;
    DrawBatch& b = BatchFor(texture);
    for (int i = 0; i < count; ++i) m_indices.push_back(base + indices[i]);
    b.indexCount += count;
}

void DrawList::AddQuad(int texture, const Vector2 corners[4], Color32 color, Rect uv) {
    if (color.a == 0 || ClippedAway()) return;
    const DrawVertex v[4] = {{corners[0], color, {uv.xMin(), uv.yMin()}},
                             {corners[1], color, {uv.xMax(), uv.yMin()}},
                             {corners[2], color, {uv.xMax(), uv.yMax()}},
                             {corners[3], color, {uv.xMin(), uv.yMax()}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, AddVertices(v, 4), idx, 6);
}

void DrawList::AddConvex(const Vector2* points, int count, Color32 color) {
    if (count < 3 || color.a == 0 || ClippedAway()) return;
    int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < count; ++i) m_vertices.push_back({points[i], color, {}});
    DrawBatch& b = BatchFor(0);
    for (int i = 1; i + 1 < count; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
        b.indexCount += 3;
    }
}

void DrawList::AddLine(Vector2 a, Vector2 b, float width, Color32 colorA, Color32 colorB) {
    Vector2 d = b - a;
    float len = d.Magnitude();
    if (len < 1e-4f || width <= 0 || ClippedAway()) return;
    // Half the width to either side of the line: from (0,0) to (10,0) at width 4, n is (0,2) and
    // the band spans y from -2 to 2.
    Vector2 n = Vector2{-d.y, d.x} / len * (width * 0.5f);
    const DrawVertex v[4] = {
        {a + n, colorA, {}}, {b + n, colorB, {}}, {b - n, colorB, {}}, {a - n, colorA, {}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(0, AddVertices(v, 4), idx, 6);
}

void DrawList::AddGlow(Vector2 centre, float radius, Color32 color) {
    if (radius <= 0.25f || color.a == 0 || ClippedAway()) return;
    // Enough segments that the rim looks round at the spot's size, few for tiny sparks.
    int segments = std::clamp(static_cast<int>(radius * 0.8f), 8, 32);
    Color32 rim = color;
    rim.a = 0;
    int base = static_cast<int>(m_vertices.size());
    m_vertices.push_back({centre, color, {}});
    for (int i = 0; i < segments; ++i) {
        float ang = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * Mathf::PI;
        m_vertices.push_back({centre + Vector2{std::cos(ang), std::sin(ang)} * radius, rim, {}});
    }
    DrawBatch& b = BatchFor(0);
    for (int i = 0; i < segments; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + 1 + i);
        // The modulo closes the rim: with 8 segments the last triangle joins rim points 7 and 0.
        m_indices.push_back(base + 1 + (i + 1) % segments);
        b.indexCount += 3;
    }
}

}  // namespace platform
