#pragma once
// One walk over every canvas and the objects under it, in hierarchy order, carrying what a subtree
// inherits: the world matrix, the parent's rectangle, the canvas-group alpha and flags, the clip of
// the masks above and the sorting canvas. The pointer ray cast and the draw list both read it.
#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"

namespace platform {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// Orders sorting canvases: camera and world canvases under overlays, then by sorting order, then by
// creation (root canvases) and hierarchy (nested ones).
struct UISortKey {
    int overlay = 0;
    int sortingOrder = 0;
    int rootIndex = 0;
    int canvasIndex = 0;
    auto operator<=>(const UISortKey&) const = default;
};

struct GraphicVisit {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    GameObject* gameObject = nullptr;
    Canvas* rootCanvas = nullptr;
    const Canvas* sortingCanvas = nullptr;
    Camera* camera = nullptr;  // null for overlays
    UISortKey key;
    int depth = 0;  // hierarchy order over the whole walk
    float groupAlpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clipRect;  // screen pixels, when clipped
    Rect localRect;
    Matrix4x4 localToWorld;
    Vector3 worldCorners[4];  // bottom-left, top-left, top-right, bottom-right
    Vector2 screenCorners[4];
};

class UIGraph {
public:
    // Visits every enabled graphic on an active object under an enabled canvas; with
    // raycastTargetsOnly, only those that take the pointer (raycast targets in blocking groups).
    static void Walk(const std::function<void(const GraphicVisit&)>& visit, bool raycastTargetsOnly = false);
    // Whether a point lies in a convex quad given in order (either winding).
    static bool PointInQuad(const Vector2 quad[4], Vector2 p);

    // Called whenever something the walk reads changes on an interface object: a rectangle's shape,
    // a graphic, a group, a canvas or a mask, a component turned on or off.
    static void Touch() { ++s_changes; }
    // Equal stamps mean the walk would see the same thing: no interface change, no transform moved
    // or reordered, and the cameras the root canvases go through unchanged.
    static uint64_t Stamp();

private:
    static inline uint64_t s_changes = 0;
};

}  // namespace platform
