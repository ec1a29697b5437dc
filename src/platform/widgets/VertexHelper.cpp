/*
 * Adds quads and filled polygons to the mesh as triangles, numbering the new vertices from the
 * current count so that shapes can be added one after another.
 */
#include "platform/widgets/VertexHelper.h"

namespace platform {

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    // Both triangles share the diagonal from corner 0 to corner 2 and keep the same winding.
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddFilledPolygon(const std::vector<Vector2>& points, const std::vector<Color>& colors) {
    if (points.size() < 3) return;
    auto colorAt = [&](size_t i) {
        if (colors.empty()) return Color::white();
        // One colour serves all points; with a shorter list the last colour repeats.
        return colors.size() == 1 ? colors[0] : colors[i < colors.size() ? i : colors.size() - 1];
    };
    Vector2 centre;
    Color mean{0, 0, 0, 0};
    for (size_t i = 0; i < points.size(); ++i) {
        centre += points[i];
        mean = mean + colorAt(i);
    }
    float n = static_cast<float>(points.size());
    centre = centre / n;
    mean = mean * (1.0f / n);
    int c = currentVertCount();
    AddVert(Vector3(centre), mean, {0.5f, 0.5f});
    for (size_t i = 0; i < points.size(); ++i) AddVert(Vector3(points[i]), colorAt(i), {0, 0});
    int count = static_cast<int>(points.size());
    // The modulo closes the fan: with 4 points and c = 0 the last triangle is 0, 4, 1.
    for (int i = 0; i < count; ++i) AddTriangle(c, c + 1 + i, c + 1 + (i + 1) % count);
}

}  // namespace platform
