/*
 * Turns a camera into a handful of numbers once, then maps points from them. World points first go
 * through the inverse rotation into camera space, where ToPixels divides by the view's half
 * extents and places the result in the camera's rectangle. ToPixels does no near-plane check, so
 * geometry that may cross that plane goes through ClipAndProject.
 */
#include "platform/render/sdl/ViewProjection.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace platform {

ViewProjection::ViewProjection(const Camera& camera, int targetWidth, int targetHeight) {
    m_inverseRotation = Quaternion::Inverse(camera.transform()->rotation());
    m_position = camera.transform()->position();
    m_ortho = camera.orthographic();
    m_halfHeight =
        m_ortho ? camera.orthographicSize() : std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    if (std::fabs(m_halfHeight) < 1e-6f) m_halfHeight = 1e-6f;
    // ToPixels divides by depth in perspective, so the near plane stays above zero; an
    // orthographic near plane may be zero or negative.
    m_near = m_ortho ? camera.nearClipPlane() : std::max(camera.nearClipPlane(), 1e-4f);
    m_far = camera.farClipPlane();
    // The camera's normalised rect on this target, flipped to a top-left origin.
    Rect r = camera.rect();
    float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    float x0 = Mathf::Clamp01(r.xMin()) * w, x1 = Mathf::Clamp01(r.xMax()) * w;
    float y0 = Mathf::Clamp01(r.yMin()) * h, y1 = Mathf::Clamp01(r.yMax()) * h;
    // With h 600 and a rect spanning 0 to 0.5 vertically, y0 is 0 and y1 is 300, giving a top of
    // 300 and a bottom of 600.
    m_rect = Rect::MinMaxRect(x0, h - y1, std::max(x0, x1), h - y0);
    // The camera answers from the screen size, which the backend keeps equal to the window's.
    m_aspect = camera.aspect();
}

Vector2 ViewProjection::ToPixels(Vector3 c) const {
    float hy = m_ortho ? m_halfHeight : m_halfHeight * c.z;
    float hx = hy * m_aspect;
    float vx = hx != 0 ? c.x / hx : 0, vy = hy != 0 ? c.y / hy : 0;
    return {m_rect.x + (vx * 0.5f + 0.5f) * m_rect.width, m_rect.yMax() - (vy * 0.5f + 0.5f) * m_rect.height};
}

float ViewProjection::PixelScale(float depth) const {
    float hy = m_ortho ? m_halfHeight : m_halfHeight * std::max(depth, m_near);
    // An orthographic half height of 5 on a 600 pixel rect gives 600 / 10 = 60 pixels per unit.
    return m_rect.height / (2.0f * hy);
}

int ViewProjection::ClipAndProject(const Vector3* pts, int count, Vector2* out) const {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3& a = pts[i];
        const Vector3& b = pts[(i + 1) % count];
        bool aIn = a.z >= m_near, bIn = b.z >= m_near;
        if (aIn) out[n++] = ToPixels(a);
        if (aIn != bIn) {
            // The ends lie on opposite sides of the plane, so the divisor is never zero. With near
            // 0.3, a.z -1 and b.z 1, t is 1.3 / 2 = 0.65.
            float t = (m_near - a.z) / (b.z - a.z);
            out[n++] = ToPixels(Vector3::LerpUnclamped(a, b, t));
        }
    }
    return n >= 3 ? n : 0;
}

}  // namespace platform
