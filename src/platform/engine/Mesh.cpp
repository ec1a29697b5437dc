/*
 * Checks and derives mesh data as it is set: new vertices refresh the bounds, while normals are
 * rebuilt only on request. Set vertices before triangles, since indices are checked against the
 * vertices present at that moment.
 */
#include "platform/engine/Mesh.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    m_vertices = std::move(vertices);
    RecalculateBounds();
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error(fmt::format("Mesh '{}': {} triangle indices is not a whole number of triangles", m_name,
                               triangles.size()));
        return false;
    }
    // The whole list is checked before the move below, so a refused call leaves the old triangles
    // in place.
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) {
            Log::Error(fmt::format("Mesh '{}': triangle index {} is outside the {} vertices", m_name, i,
                                   vertexCount()));
            return false;
        }
    m_triangles = std::move(triangles);
    return true;
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds{};
        return;
    }
    m_bounds = Bounds(m_vertices.front(), Vector3::zero());
    for (Vector3 v : m_vertices) m_bounds.Encapsulate(v);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(m_vertices.size());
    for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        // Clockwise triangles seen from the front face that way in a left-handed world.
        Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger triangles more weight: right-angled legs of 2 and 2 add length 4, legs of 1 and 1
        // add 1.
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    // A vertex that no triangle uses ends up with the zero vector.
    for (Vector3& v : n) v = v.Normalized();
    m_normals = std::move(n);
}

void Mesh::Clear() {
    // The name is saved first because the assignment resets every field.
    std::string name = std::move(m_name);
    *this = Mesh{};
    m_name = std::move(name);
}

}  // namespace platform
