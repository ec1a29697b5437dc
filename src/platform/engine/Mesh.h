#pragma once
// Triangle geometry as data: vertices with optional colours, texture coordinates and normals, and
// the index triples of the triangles. Bounds follow the vertices.
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Math.h"

namespace platform {

class Mesh {
public:
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    // Also refreshes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<int>& triangles() const { return m_triangles; }
    // Refused (with an error line) unless it is whole triples of valid vertex indices.
    bool SetTriangles(std::vector<int> triangles);
    const std::vector<Color>& colors() const { return m_colors; }
    void SetColors(std::vector<Color> colors) { m_colors = std::move(colors); }
    const std::vector<Vector2>& uv() const { return m_uv; }
    void SetUV(std::vector<Vector2> uv) { m_uv = std::move(uv); }
    const std::vector<Vector3>& normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> normals) { m_normals = std::move(normals); }

    const Bounds& bounds() const { return m_bounds; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted average of its triangles' normals.
    void RecalculateNormals();
    void Clear();

private:
    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uv;
    std::vector<Vector3> m_normals;
    Bounds m_bounds;
};

}  // namespace platform
