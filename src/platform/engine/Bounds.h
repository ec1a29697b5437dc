/*
 * Stores the box as centre and half extents and derives its corners on demand; merging goes
 * through the corners and back by SetMinMax. The tests count the surface as part of the box.
 */
#pragma once
// An axis-aligned box (centre and half extents), for renderer and mesh bounds.
#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size: a size of (2, 4, 6) is stored as extents (1, 2, 3).
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    bool operator==(const Bounds&) const = default;

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // A default box is a point at the origin, so growing one keeps the origin inside. Start from
    // the first point to avoid that.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
    }
    // The amount is added to the full size, so each face moves out by half of it.
    void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& b) const {
        Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    // Distance along the ray to the box (0 when the origin is inside); empty when it misses.
    std::optional<float> IntersectRay(const Ray& ray) const {
        // Narrows one interval of t by the box's slab on each axis; the ray misses once the
        // interval is empty. Starting tMin at 0 drops boxes behind the origin and gives 0 from
        // inside.
        float tMin = 0, tMax = 3.4e38f;
        Vector3 lo = min(), hi = max();
        for (int a = 0; a < 3; ++a) {
            float d = ray.direction[a], o = ray.origin[a];
            // A ray parallel to this slab never crosses its planes, so it only has to lie between
            // them; this also avoids dividing by zero.
            if (std::fabs(d) < 1e-12f) {
                if (o < lo[a] || o > hi[a]) return std::nullopt;
                continue;
            }
            float t1 = (lo[a] - o) / d, t2 = (hi[a] - o) / d;
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return std::nullopt;
        }
        return tMin;
    }
    // The world box around this local box carried through an affine matrix.
    static Bounds Transformed(const Bounds& local, const Matrix4x4& m) {
        Vector3 c = m.MultiplyPoint(local.center);
        Vector3 e;
        // Absolute values add up each local axis's reach along a world axis. A box with extents of
        // 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
        for (int r = 0; r < 3; ++r)
            e[r] = std::fabs(m.Get(r, 0)) * local.extents.x + std::fabs(m.Get(r, 1)) * local.extents.y +
                   std::fabs(m.Get(r, 2)) * local.extents.z;
        Bounds b;
        b.center = c;
        b.extents = e;
        return b;
    }
};

}  // namespace platform
