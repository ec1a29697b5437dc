#pragma once
// A mesh being built for an interface graphic: vertices (position in the rectangle's local space,
// colour, texture coordinate) and triangles of three indices.
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv;
};

class VertexHelper {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }
    void AddVert(const UIVertex& v) { m_vertices.push_back(v); }
    void AddVert(Vector3 position, Color color, Vector2 uv) { m_vertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) {
        m_indices.push_back(a);
        m_indices.push_back(b);
        m_indices.push_back(c);
    }
    // Four corners in order; two triangles.
    void AddUIVertexQuad(const UIVertex quad[4]);
    // A fan from the centroid: one colour per point (the centroid takes their average).
    void AddFilledPolygon(const std::vector<Vector2>& points, const std::vector<Color>& colors);
    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace platform
