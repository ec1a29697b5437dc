#pragma once
// A graphic that builds its own mesh: filled polygons with a colour per vertex (radar charts and
// other shapes). Subclasses fill the mesh in OnPopulateMesh; without one, the polygons set on it are
// drawn, or the plain rectangle when there are none. Positions are in the rectangle's local space.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/VertexHelper.h"

namespace platform {

class MeshGraphic : public Graphic {
public:
    // The current mesh, rebuilt first when something changed.
    const VertexHelper& mesh() const;
    // Polygons drawn by the default mesh; a single colour list entry colours every point.
    void ClearPolygons();
    void AddPolygon(std::vector<Vector2> points, std::vector<Color> colors);

protected:
    virtual void OnPopulateMesh(VertexHelper& vh) const;

private:
    struct Polygon {
        std::vector<Vector2> points;
        std::vector<Color> colors;
    };
    std::vector<Polygon> m_polygons;
    mutable VertexHelper m_mesh;
    mutable int m_builtVersion = -1;
};

}  // namespace platform
