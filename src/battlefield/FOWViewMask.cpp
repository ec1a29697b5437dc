/*
 * Builds a flat fan mesh over a hex-shaped area. GetBorderVertices walks the ring of border hexes
 * and collects their outer corners in order, BuildMesh joins these to the centre, and Draw hands
 * the new mesh to the filter that Awake fetched.
 */
#include "battlefield/FOWViewMask.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"

using platform::Vector3;

// The cell's corners, spelt out: a copy of HexCell's could run before that one is made.
const std::vector<Vector3> FOWViewMask::CornersOffsetClockwise = {
    {0.5f, Sqrt3, 0}, {0.5f, -Sqrt3, 0}, {0, -2 * Sqrt3, 0}, {-0.5f, -Sqrt3, 0}, {-0.5f, Sqrt3, 0}, {0, 2 * Sqrt3, 0}};

// A side's first hex sits at a corner of the area and shows three corners, the others show two.
// Radius 2 thus gives 6 * 3 + 6 * 2 = 30 vertices.
const std::map<int, std::vector<int>> FOWViewMask::PosVerDict = {
    {0, {4, 5, 0}}, {1, {5, 0}}, {2, {5, 0, 1}}, {3, {0, 1}}, {4, {0, 1, 2}}, {5, {1, 2}},
    {6, {1, 2, 3}}, {7, {2, 3}}, {8, {2, 3, 4}}, {9, {3, 4}}, {10, {3, 4, 5}}, {11, {4, 5}}};

namespace {
Vector3 Direction(int d) {
    // Direction 0 points to 60 degrees, 1 to 0 and 2 to -60, so rising numbers turn clockwise. The
    // double modulo brings negative numbers into 0 to 5, as -1 to 5.
    const float a = (60.0f - 60.0f * static_cast<float>(((d % 6) + 6) % 6)) * std::numbers::pi_v<float> / 180.0f;
    return Vector3{std::cos(a), std::sin(a), 0} * FOWViewMask::Scale;
}
}  // namespace

void FOWViewMask::Awake() {
    m_meshFilter = gameObject()->GetOrAddComponent<platform::MeshFilter>();
    m_meshRenderer = gameObject()->GetOrAddComponent<platform::MeshRenderer>();
}

void FOWViewMask::Update() {
    if (platform::Input::GetMouseButtonDown(0)) Draw(2);
}

std::vector<Vector3> FOWViewMask::GetBorderVertices(int radius) {
    std::vector<Vector3> out;
    if (radius <= 0) {
        for (const Vector3& corner : CornersOffsetClockwise) out.push_back(corner * Scale);
        return out;
    }
    Vector3 hex = Direction(0) * static_cast<float>(radius);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < radius; ++j) {
            for (int corner : PosVerDict.at(2 * i + (j > 0 ? 1 : 0)))
                out.push_back(CornersOffsetClockwise[static_cast<size_t>(corner)] * Scale + hex);
            // Side i runs along direction i + 2: from the corner hex in direction 0, radius steps
            // along direction 2 reach the corner hex in direction 1.
            hex = hex + Direction((i + 2) % 6);
        }
    return out;
}

void FOWViewMask::BuildMesh(platform::Mesh& mesh, int radius) {
    std::vector<Vector3> border = GetBorderVertices(radius);
    const int b = static_cast<int>(border.size());
    std::vector<Vector3> vertices{Vector3{0, 0, 0}};
    vertices.insert(vertices.end(), border.begin(), border.end());
    vertices.push_back(border.front());
    std::vector<int> triangles;
    for (int k = 1; k < b; ++k) triangles.insert(triangles.end(), {0, k, k + 1});
    // The border takes indices 1 to b, and b + 1 repeats the first vertex. Triangle 0, b, 1 closes
    // the fan; the last one has no area, since b + 1 and 1 coincide.
    triangles.insert(triangles.end(), {0, b, 1, 0, b + 1, 1});
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

void FOWViewMask::Draw(int radius) {
    if (!m_meshFilter) return;
    auto mesh = std::make_shared<platform::Mesh>();
    BuildMesh(*mesh, radius);
    m_meshFilter->SetSharedMesh(std::move(mesh));
}
