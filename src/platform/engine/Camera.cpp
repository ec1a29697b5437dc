/*
 * Holds the list of enabled cameras, renders into a target texture and converts points between
 * world, viewport and screen. Screen conversions go through viewport points, which pixelRect ties
 * to the target's pixels. The point conversions work straight from the transform and the lens
 * settings and don't use the matrices, so a change to the projection has to be made in
 * projectionMatrix, WorldToViewportPoint and ViewportToWorldPoint alike.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/WorldState.h"

namespace platform {

namespace {
// Destroyed cameras leave through OnDisable already; belonging to the world guards against a reset
// mid-frame.
std::vector<Camera*>& Enabled() {
    static auto& list = WorldState::Static<std::vector<Camera*>>();
    return list;
}

// Belongs to the backend, not the world: a reset keeps the window's drawer.
Camera::Drawer& InstalledDrawer() {
    static Camera::Drawer drawer;
    return drawer;
}
}  // namespace

void Camera::SetDrawer(Drawer drawer) {
    InstalledDrawer() = std::move(drawer);
}

// The render count and the place in the enabled list stay this camera's own. The target is copied
// as a pointer, so both cameras then draw to the same texture.
void Camera::CopyFrom(const Camera& other) {
    m_fieldOfView = other.m_fieldOfView;
    m_orthographic = other.m_orthographic;
    m_orthographicSize = other.m_orthographicSize;
    m_near = other.m_near;
    m_far = other.m_far;
    m_depth = other.m_depth;
    m_clearFlags = other.m_clearFlags;
    m_backgroundColor = other.m_backgroundColor;
    m_cullingMask = other.m_cullingMask;
    m_rect = other.m_rect;
    m_aspectOverride = other.m_aspectOverride;
    m_target = other.m_target;
}

void Camera::Render() {
    // Counted before the checks, so a call without a usable target counts too.
    ++m_renderCount;
    if (!m_target || m_target->width() <= 0 || m_target->height() <= 0) return;
    if (const Drawer& drawer = InstalledDrawer()) return drawer(*this, *m_target);
    // Widened before multiplying, so the pixel count isn't worked out in int.
    m_target->pixels().assign(static_cast<std::size_t>(m_target->width()) * m_target->height(),
                              Color32::From(m_backgroundColor));
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

std::vector<Camera*> Camera::SortedByDepth() {
    // Sorts a copy, because main and allCameras rely on the list staying in enable order.
    std::vector<Camera*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

// A rect at x 0.5 with width 1 on an 800 by 600 target is cut at the right edge, giving x 400,
// width 400.
Rect Camera::pixelRect() const {
    float w = m_target ? static_cast<float>(m_target->width()) : static_cast<float>(Screen::width());
    float h = m_target ? static_cast<float>(m_target->height()) : static_cast<float>(Screen::height());
    // The rect is clipped to the target, as a viewport can't draw outside it.
    float x0 = Mathf::Clamp01(m_rect.xMin()), y0 = Mathf::Clamp01(m_rect.yMin());
    float x1 = Mathf::Clamp01(m_rect.xMax()), y1 = Mathf::Clamp01(m_rect.yMax());
    // The max keeps a rect with negative width or height from giving a negative pixel size; it
    // becomes empty.
    return Rect::MinMaxRect(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    if (m_aspectOverride > 0) return m_aspectOverride;
    Rect r = pixelRect();
    // An empty pixel rect has no ratio; 1 keeps the callers from dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The inverse of a rotation and translation, written out rather than by elimination.
    Quaternion inv = Quaternion::Inverse(transform()->rotation());
    // Undoing "rotate, then move by p" means rotating by the inverse and moving by the
    // inverse-rotated -p.
    return Matrix4x4::TRS(inv * -transform()->position(), inv, Vector3::one());
}

Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 p;
    float n = m_near, f = m_far, a = aspect();
    // Equal planes would divide by zero, so a tiny range stands in.
    float depthRange = f - n != 0 ? f - n : 1e-6f;
    if (m_orthographic) {
        float s = m_orthographicSize != 0 ? m_orthographicSize : 1e-6f;
        // With size 5 and aspect 2, a point at x = 10 lands on 1, the right edge.
        p.Set(0, 0, 1.0f / (s * a));
        p.Set(1, 1, 1.0f / s);
        p.Set(2, 2, 2.0f / depthRange);
        p.Set(2, 3, -(f + n) / depthRange);
    } else {
        float cot = 1.0f / std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f);
        p.Set(0, 0, cot / a);
        p.Set(1, 1, cot);
        // With planes at 1 and 3 these two entries are 2 and -3: depth 1 gives -1 / 1 = -1, and
        // depth 3 gives 3 / 3 = 1.
        p.Set(2, 2, (f + n) / depthRange);
        p.Set(2, 3, -2.0f * f * n / depthRange);
        // Puts the camera-space depth in w, so the later divide by w makes far things smaller.
        p.Set(3, 2, 1);
        p.Set(3, 3, 0);
    }
    return p;
}

// With a 90 degree view, aspect 1 and an unrotated camera at the origin, (1, 0, 2) has hx = 2 and
// maps to (0.75, 0.5, 2). Behind a perspective camera the extents turn negative and x and y come
// out mirrored, so check that z is positive before using them.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    float hx, hy;  // half the view's extent at the point's depth
    if (m_orthographic) {
        hy = m_orthographicSize;
    } else {
        hy = std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f) * c.z;
    }
    hx = hy * aspect();
    // A point on the camera plane of a perspective view has no image; it maps to the centre.
    float vx = hx != 0 ? c.x / hx : 0, vy = hy != 0 ? c.y / hy : 0;
    return {vx * 0.5f + 0.5f, vy * 0.5f + 0.5f, c.z};
}

// The inverse of WorldToViewportPoint: (0.75, 0.5, 2) in its example gives (1, 0, 2) again. In a
// perspective view a z of 0 gives the camera's position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float hy = m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f) * v.z;
    float hx = hy * aspect();
    Vector3 c{(v.x * 2 - 1) * hx, (v.y * 2 - 1) * hy, v.z};
    return transform()->position() + transform()->rotation() * c;
}

// Measured from the camera's own rect: pixel 600 in a rect at x 400, width 400, gives 0.5. An
// empty rect gives 0.
Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    float vx = r.width != 0 ? (s.x - r.x) / r.width : 0;
    float vy = r.height != 0 ? (s.y - r.y) / r.height : 0;
    return {vx, vy, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 start = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    // Orthographic rays are all parallel, so only their start depends on the point.
    if (m_orthographic) return Ray(start, transform()->forward());
    // Through the same point on a farther plane: works for a near plane of zero too.
    Vector3 further = ViewportToWorldPoint({viewport.x, viewport.y, m_near + 1.0f});
    return Ray(start, further - start);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace platform
