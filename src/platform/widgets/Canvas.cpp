/*
 * Fits root canvases to the screen or to a camera, and works out which root, camera and sorting
 * order apply to a nested canvas. Setters store their value, touch UIGraph and, where placement
 * depends on the value, refit at once through UpdateRootPlacement. Root, scale and camera are
 * found by climbing the parents on each call, so no cached answer goes stale when the hierarchy
 * changes. The list of canvases is held by CanvasUpdate, joined in the constructor and left in the
 * destructor.
 */
#include "platform/widgets/Canvas.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/CanvasUpdate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"

namespace platform {

Canvas::Canvas() {
    CanvasUpdate::RegisterCanvas(this);
}
Canvas::~Canvas() {
    CanvasUpdate::UnregisterCanvas(this);
}

void Canvas::OnEnable() {
    UIGraph::Touch();
    UpdateRootPlacement();
}

void Canvas::OnDisable() {
    UIGraph::Touch();
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    UIGraph::Touch();
    UpdateRootPlacement();
}

void Canvas::SetSortingOrder(int order) {
    if (m_sortingOrder == order) return;
    m_sortingOrder = order;
    UIGraph::Touch();
}

void Canvas::SetOverrideSorting(bool on) {
    if (m_overrideSorting == on) return;
    m_overrideSorting = on;
    UIGraph::Touch();
}

float Canvas::scaleFactor() const {
    // A nested canvas reports its root's factor; a factor stored on the nested canvas itself has
    // no effect on this result.
    return isRootCanvas() ? m_scaleFactor : rootCanvas()->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    // Zero and negative factors are ignored because UpdateRootPlacement divides by the factor.
    if (factor <= 0) return;
    m_scaleFactor = factor;
    UIGraph::Touch();
    UpdateRootPlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = Weak<Camera>(camera);
    UIGraph::Touch();
    UpdateRootPlacement();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    UIGraph::Touch();
    UpdateRootPlacement();
}

Canvas* Canvas::parentCanvas() const {
    // The search starts at the parent, as starting at this object would find this very canvas and
    // rootCanvas would never end.
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Climbs past canvases without the override and ends at the first one that has it, or at the
    // root. With root order 0 and a nested canvas overriding with order 5, everything below that
    // nested canvas sorts at 5.
    while (!c->m_overrideSorting) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode decides, whatever mode a nested canvas stores. Only world space falls back
    // to the main camera.
    switch (root->m_renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera();
        case RenderMode::WorldSpace:
            return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

bool Canvas::IsOverlay() const {
    const Canvas* root = rootCanvas();
    return root->m_renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->m_renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera());
}

// Sizes the rectangle in canvas units and scales it back up to cover the screen. An overlay on a
// 1920 by 1080 screen with factor 2 gets size 960 by 540, scale 2 and position (960, 540, 0).
// Nested and world-space canvases keep the placement they were given.
void Canvas::UpdateRootPlacement() {
    if (!gameObject() || !isRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    Transform* t = transform();
    Camera* cam = m_renderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    float w = cam ? static_cast<float>(cam->pixelWidth()) : static_cast<float>(Screen::width());
    float h = cam ? static_cast<float>(cam->pixelHeight()) : static_cast<float>(Screen::height());
    float s = m_scaleFactor;
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    Vector2 size{w / s, h / s};
    // This and the writes below are skipped for equal values, because the method runs on every
    // canvas pass.
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    Vector3 position;
    Quaternion rotation;
    float worldScale = s;
    if (cam) {
        const Transform* ct = cam->transform();
        float d = m_planeDistance;
        position = ct->position() + ct->forward() * d;
        rotation = ct->rotation();
        // The height the camera sees at the plane's distance. A perspective view of 60 degrees at
        // distance 100 gives 2 * 100 * tan(30°), about 115.5; an orthographic size of 5 gives 10
        // at any distance.
        float worldHeight = cam->orthographic()
                                ? 2.0f * cam->orthographicSize()
                                : 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per pixel times pixels per canvas unit. A visible height of 10 over 1080
        // pixels with factor 2 gives about 0.0185.
        worldScale = h > 0 ? worldHeight / h * s : 1.0f;
        // Pixel centre of the camera's part of the screen, as the canvas centre.
        Rect pr = cam->pixelRect();
        Vector3 centre = cam->ScreenToWorldPoint({pr.x + pr.width / 2, pr.y + pr.height / 2, d});
        position = centre;
    } else {
        position = {w / 2, h / 2, 0};
    }
    if (t->rotation() != rotation) t->SetRotation(rotation);
    Vector3 scale{worldScale, worldScale, worldScale};
    if (t->localScale() != scale) t->SetLocalScale(scale);
    if (t->position() != position) t->SetPosition(position);
}

bool Canvas::WorldToCanvasPosition(Vector3 worldPosition, Vector2& canvasPosition,
                                   const Camera* sceneCamera) const {
    const Camera* cam = sceneCamera ? sceneCamera : Camera::main();
    if (!cam) return false;
    Vector3 s = cam->WorldToScreenPoint(worldPosition);
    // A point behind the camera can still project to plausible screen coordinates, so the depth
    // has to be tested.
    if (s.z < 0) return false;
    return rectTransform()->ScreenPointToLocalPoint({s.x, s.y}, canvasPosition);
}

Vector3 Canvas::ScreenToCanvasWorldPoint(Vector2 screenPoint) const {
    Vector2 local;
    RectTransform* r = rectTransform();
    // When the screen point cannot be mapped onto the rectangle's plane, the canvas's own position
    // is the answer.
    if (!r->ScreenPointToLocalPoint(screenPoint, local)) return transform()->position();
    return transform()->TransformPoint(Vector3(local));
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdate::Run();
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    // A reference to the registry itself, unfiltered; creating or destroying a canvas while
    // iterating over it invalidates the iteration. RootCanvases returns a filtered copy instead.
    return CanvasUpdate::Canvases();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : CanvasUpdate::Canvases())
        if (!c->IsDestroyed() && c->gameObject() && c->isRootCanvas()) out.push_back(c);
    return out;
}

}  // namespace platform
