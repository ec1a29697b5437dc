#pragma once
// A camera's mapping from the world to window pixels (origin top-left), fixed for one frame so the
// passes do not recompute the camera's matrices per point.
#include "platform/engine/Math.h"

namespace platform {

class Camera;

class ViewProjection {
public:
    ViewProjection(const Camera& camera, int targetWidth, int targetHeight);

    // Camera space: x right, y up, z the depth along the camera's forward axis.
    Vector3 ToCamera(Vector3 world) const { return m_inverseRotation * (world - m_position); }
    Vector3 ToCameraDirection(Vector3 worldDirection) const { return m_inverseRotation * worldDirection; }
    Vector2 ToPixels(Vector3 cameraPoint) const;
    Vector2 WorldToPixels(Vector3 world) const { return ToPixels(ToCamera(world)); }
    // Pixels per world unit for something at this depth.
    float PixelScale(float depth) const;
    bool InFront(float depth) const { return depth >= m_near; }
    bool BeyondFar(float depth) const { return depth > m_far; }
    float nearPlane() const { return m_near; }
    // The camera's part of the window, in pixels from the top-left.
    Rect pixelRect() const { return m_rect; }
    bool orthographic() const { return m_ortho; }

    // Cuts a polygon given in camera space at the near plane and projects what is left. Returns the
    // number of points written to `out` (at most count + 1; 0 when nothing is in front).
    int ClipAndProject(const Vector3* cameraPoints, int count, Vector2* out) const;

private:
    Quaternion m_inverseRotation;
    Vector3 m_position;
    bool m_ortho = false;
    float m_halfHeight = 1;  // at unit depth for perspective, absolute for orthographic
    float m_aspect = 1;
    float m_near = 0.3f;
    float m_far = 1000;
    Rect m_rect;
};

}  // namespace platform
