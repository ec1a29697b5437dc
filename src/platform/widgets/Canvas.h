#pragma once
// A surface the interface draws on. A root canvas covers the screen (overlay, or a plane at a
// distance in front of a camera) or stands in the world; a nested canvas may draw in its own sorting
// order. The canvas order, then the hierarchy order, decide what lies on top.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    // A nested canvas draws in its own sorting order only with override sorting on.
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on);
    // Canvas units to pixels on a root canvas.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    Camera* worldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) { m_referencePixelsPerUnit = ppu; }

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* parentCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting order this one draws in: itself when root or overriding.
    const Canvas* sortingCanvas() const;
    int effectiveSortingOrder() const { return sortingCanvas()->m_sortingOrder; }
    // The camera that maps this canvas to the screen; null for overlay (and for a screen-space
    // camera canvas without a camera, which then draws as an overlay).
    Camera* eventCamera() const;
    // Whether the root canvas draws as a screen overlay.
    bool IsOverlay() const;

    // Where a scene position (seen through the scene camera, the main camera when null) lies in this
    // canvas's rectangle, in its local units: the anchored position of a child anchored at the
    // canvas's pivot. False when the position is behind the camera or there is no camera.
    bool WorldToCanvasPosition(Vector3 worldPosition, Vector2& canvasPosition,
                               const Camera* sceneCamera = nullptr) const;
    // The world point on the canvas plane under a screen point.
    Vector3 ScreenToCanvasWorldPoint(Vector2 screenPoint) const;

    // A root canvas in a screen-space mode covers the screen; called by the canvas pass each frame.
    void UpdateRootPlacement();
    // Lays out what changed and fits the root canvases to the screen, at once.
    static void ForceUpdateCanvases();
    // Every live canvas, in creation order.
    static const std::vector<Canvas*>& AllCanvases();
    // The live root canvases, in creation order.
    static std::vector<Canvas*> RootCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1;
    Weak<Camera> m_worldCamera;
    float m_planeDistance = 100;
    float m_referencePixelsPerUnit = 100;
};

}  // namespace platform
