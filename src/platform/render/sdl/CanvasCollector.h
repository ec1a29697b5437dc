#pragma once
// The interface pass: every graphic under every canvas, in canvas order then hierarchy order, into
// the draw list. Images draw their picture (simple, sliced, tiled or filled) or, without one, a flat
// colour; a picture that cannot be read shows as a flat colour with the object's name. Labels draw
// their laid-out characters with their colours and styles; canvas groups fade what is under them and
// masks clip it. A graphic's registered material (UIMaterials) tints it and may add its effect.
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/widgets/FontMetrics.h"
#include "platform/widgets/UIGraph.h"

namespace platform {

class DrawResources;
class Image;
class Label;
class MeshGraphic;

class CanvasCollector {
public:
    explicit CanvasCollector(DrawResources& resources) : m_resources(resources) {}

    void Collect(int width, int height, DrawList& out);
    // Graphics drawn by the last Collect.
    int graphicCount() const { return m_drawn; }

    // Local points of one graphic to window pixels (origin top-left).
    struct LocalMap {
        const GraphicVisit* visit = nullptr;
        float windowHeight = 0;
        bool affine = true;
        Vector2 origin, ex, ey;  // affine: pixels of (0,0) and of the unit axes
        bool valid = true;       // false when a corner lies behind the camera
        Vector2 operator()(Vector2 local) const;
        float PixelsPerUnit() const { return ey.Magnitude(); }
    };

private:
    void DrawGraphic(const GraphicVisit& v, const LocalMap& map, DrawList& out);
    // `gray`: the picture's grey copy instead of its colours.
    void DrawImage(const Image& image, const GraphicVisit& v, const LocalMap& map, Color color,
                   DrawList& out, bool gray = false);
    void DrawLabel(const Label& label, const GraphicVisit& v, const LocalMap& map, DrawList& out);
    void DrawMesh(const MeshGraphic& mesh, const LocalMap& map, Color color, DrawList& out);
    void Placeholder(const GraphicVisit& v, const LocalMap& map, Rect rect, Color color, DrawList& out);
    // The hologram material's scan lines over a graphic's rectangle.
    void ScanLines(Rect rect, const LocalMap& map, Color color, DrawList& out);

    // A picture over a local rectangle with its normalised part `uv` (y up, like the rectangle).
    void Quad(const LocalMap& map, int texture, Rect local, Rect uv, Color32 color, DrawList& out);
    // A convex local polygon; texture coordinates follow from where each point lies in `frame`.
    void Polygon(const LocalMap& map, int texture, const std::vector<Vector2>& points, Rect frame, Rect uv,
                 Color32 color, DrawList& out);
    void Glyph(const LocalMap& map, Vector2 pen, float pointSize, FontStyle style, std::string_view font,
               char32_t cp, Color32 color, DrawList& out);
    void Text(const LocalMap& map, std::string_view text, Rect rect, float pointSize, Color32 color,
              DrawList& out);

    DrawResources& m_resources;
    std::vector<GraphicVisit> m_visits;
    std::vector<int> m_order;
    int m_drawn = 0;
};

}  // namespace platform
