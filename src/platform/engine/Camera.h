#pragma once
// A view into the scene: perspective or orthographic projection, the conversions between world,
// viewport and screen points, and the data a backend needs to draw it (order, clear colour, mask,
// viewport, target).
//
// Camera space is left-handed like the world: x right, y up, z forward. Viewport points run from
// (0,0) at the bottom-left to (1,1) at the top-right of the camera's rect; screen points are pixels
// from the bottom-left of the target. In every point the z is the depth along the camera's forward
// axis, in world units.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/engine/RenderTexture.h"

namespace platform {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    // The first enabled camera (in enable order) whose object is tagged "MainCamera"; null if none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // allCameras ordered by depth (lowest first: drawn first), stable for equal depths.
    static std::vector<Camera*> SortedByDepth();

    float fieldOfView() const { return m_fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool ortho) { m_orthographic = ortho; }
    float orthographicSize() const { return m_orthographicSize; }  // half the view's height
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float d) { m_near = d; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float d) { m_far = d; }
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color c) { m_backgroundColor = c; }
    int cullingMask() const { return m_cullingMask; }  // a bit per layer
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    bool CullsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (m_cullingMask & (1 << layer)) != 0;
    }

    // Normalised part of the target the camera draws to.
    Rect rect() const { return m_rect; }
    void SetRect(Rect r) { m_rect = r; }
    // The rect in pixels of the target (the screen, or the render texture if one is set).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect, unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { m_aspectOverride = aspect; }
    void ResetAspect() { m_aspectOverride = 0; }

    // Not owned; whoever made the texture keeps it alive while the camera uses it.
    RenderTexture* targetTexture() const { return m_target; }
    void SetTargetTexture(RenderTexture* target) { m_target = target; }

    // Draws what this camera sees once into its target texture. A drawing backend installs the
    // drawer; without one (headless) the target is only cleared to the background colour.
    using Drawer = std::function<void(Camera& camera, RenderTexture& target)>;
    static void SetDrawer(Drawer drawer);
    void Render();
    // Render calls so far, counted also where nothing is drawn.
    int renderCount() const { return m_renderCount; }
    // Takes every setting of the other camera: projection, planes, order, clearing, mask, viewport
    // and target.
    void CopyFrom(const Camera& other);

    // World to camera space: the camera's position and rotation only, its scale is ignored.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to clip space; x, y and z land in [-1, 1] between the near and far planes.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane and go away from the camera through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    float m_fieldOfView = 60;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_depth = 0;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor = Color::black();
    int m_cullingMask = ~0;
    Rect m_rect{0, 0, 1, 1};
    float m_aspectOverride = 0;
    RenderTexture* m_target = nullptr;
    int m_renderCount = 0;
};

}  // namespace platform
