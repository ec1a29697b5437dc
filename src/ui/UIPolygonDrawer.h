#pragma once
// An interface graphic that draws a regular or irregular polygon, filled or as a band: each corner
// lies at its own fraction of the radius (radar-chart fills and outlines, rings).
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/MeshGraphic.h"

class UIPolygonDrawer : public platform::MeshGraphic {
public:
    bool fill = true;
    float thickness = 5;
    int sides = 3;
    float rotation = 0;
    // Per corner, the fraction of the radius; one extra last entry closes the outline.
    std::vector<float> VerticesDistances{1, 1, 1};
    float size = 0;
    platform::UIVertex vbo[4];

    void DrawPolygon(int sides);
    void DrawPolygon(int sides, std::vector<float> distances);
    void DrawPolygon(int sides, std::vector<float> distances, float rotation);
    void SetVbo(const platform::Vector2 vertices[4], const platform::Vector2 uvs[4]);

protected:
    void Update() override;
    // The size follows the rectangle every frame.
    bool WantsFrameCalls() const override { return true; }
    void OnPopulateMesh(platform::VertexHelper& vh) const override;

private:
    void MarkLater();
    float CurrentSize() const;
};
