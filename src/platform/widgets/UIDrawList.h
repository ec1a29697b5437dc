#pragma once
// What a backend draws for the interface, back to front: for each visible graphic its screen quad,
// its colour with tint and canvas-group alpha, its clip rectangle, and the widget itself (an image's
// picture and fill, a label's laid-out characters, a mesh graphic's triangles).
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/UIGraph.h"

namespace platform {

class Image;
class Label;
class MeshGraphic;

struct UIDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;       // set for images
    const Label* label = nullptr;       // set for labels
    const MeshGraphic* mesh = nullptr;  // set for mesh graphics
    GameObject* gameObject = nullptr;
    Color color;  // colour x tint, alpha times the canvas groups'
    float groupAlpha = 1;
    Rect localRect;
    Matrix4x4 localToWorld;
    Camera* camera = nullptr;  // null for overlays: world is screen
    Vector3 worldCorners[4];
    Vector2 screenCorners[4];
    bool clipped = false;
    Rect clipRect;
    UISortKey key;
    int depth = 0;

    // A point of the graphic's local space on the screen (label characters, mesh vertices).
    Vector2 LocalToScreen(Vector2 local) const;
};

class UIDrawList {
public:
    static std::vector<UIDrawItem> Collect();
};

}  // namespace platform
