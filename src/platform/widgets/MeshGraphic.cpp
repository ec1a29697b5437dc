/*
 * Stores coloured polygons and turns them into a mesh on demand. The setters only mark the
 * vertices dirty; the building waits until mesh() finds version() different from the one it last
 * built for.
 */
#include "platform/widgets/MeshGraphic.h"

#include "platform/widgets/RectTransform.h"

namespace platform {

void MeshGraphic::ClearPolygons() {
    m_polygons.clear();
    SetVerticesDirty();
}

void MeshGraphic::AddPolygon(std::vector<Vector2> points, std::vector<Color> colors) {
    m_polygons.push_back({std::move(points), std::move(colors)});
    SetVerticesDirty();
}

const VertexHelper& MeshGraphic::mesh() const {
    if (m_builtVersion != version()) {
        m_mesh.Clear();
        OnPopulateMesh(m_mesh);
        m_builtVersion = version();
    }
    return m_mesh;
}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) const {
    if (!m_polygons.empty()) {
        for (const Polygon& p : m_polygons) vh.AddFilledPolygon(p.points, p.colors);
        return;
    }
    // Corners run clockwise from the bottom-left, with texture coordinates from 0,0 to 1,1, so a
    // texture spans the whole rectangle.
    Rect r = rectTransform()->rect();
    Color c = color();
    UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                        {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                        {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                        {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
    vh.AddUIVertexQuad(quad);
}

}  // namespace platform
