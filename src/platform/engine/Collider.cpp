/*
 * Tests rays against colliders in a unit shape space, where size, position and rotation have been
 * taken out. ShapeFrame::Of inverts the collider's matrix, Cast carries the ray through that
 * inverse, and IntersectUnit of the concrete collider answers there. Enabling and disabling a
 * collider adds it to and removes it from the PhysicsRegistry, which is also told when its shape
 * changes.
 */
#include "platform/engine/Collider.h"

#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PhysicsRegistry.h"

namespace platform {

ShapeFrame ShapeFrame::Of(const Collider& collider) {
    ShapeFrame f;
    Matrix4x4 m = collider.ShapeToWorld();
    auto a = [&](int r, int c) { return m.Get(r, c); };
    // Inverse of the 3x3 part by cofactors; an affine inverse needs no full elimination.
    float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // A collider scaled to zero on an axis has no inverse; its frame returns before castable is
    // set.
    if (!std::isfinite(det) || det == 0) return f;
    float inv[3][3] = {
        {c00, a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)},
        {c01, a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)},
        {c02, a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1), a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)},
    };
    Vector3 t{a(0, 3), a(1, 3), a(2, 3)};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) f.toShape[r][c] = inv[r][c] / det;
        // The inverse's translation is minus the inverted 3x3 part times the old one. Scaled by 2
        // and placed at x = 6, this entry is -3, so world x = 8 maps to 8 / 2 - 3 = 1.
        f.toShape[r][3] = -(f.toShape[r][0] * t.x + f.toShape[r][1] * t.y + f.toShape[r][2] * t.z);
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(f.toShape[r][c])) return ShapeFrame{};
    }
    f.box = Bounds::Transformed(collider.UnitBounds(), m);
    f.castable = true;
    return f;
}

bool ShapeFrame::Cast(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Written as a negation so that a NaN distance is turned down as well.
    if (!castable || !(maxDistance >= 0)) return false;
    auto row = [&](int r, Vector3 v, float w) {
        return toShape[r][0] * v.x + toShape[r][1] * v.y + toShape[r][2] * v.z + toShape[r][3] * w;
    };
    // Points take the translation (w = 1), directions don't (w = 0).
    Vector3 o{row(0, ray.origin, 1), row(1, ray.origin, 1), row(2, ray.origin, 1)};
    // The direction isn't normalised again, so t means the same in both spaces. For a box scaled
    // by 2, a ray from x = -10 along +x becomes -5 with step 0.5 and meets the face at -1 at t =
    // 8, which is world x = -2.
    Vector3 d{row(0, ray.direction, 0), row(1, ray.direction, 0), row(2, ray.direction, 0)};
    float t;
    Vector3 n;
    if (!collider.IntersectUnit(o, d, t, n) || t > maxDistance) return false;
    // Normals go back through the inverse transpose so they stay square to scaled faces.
    Vector3 wn{toShape[0][0] * n.x + toShape[1][0] * n.y + toShape[2][0] * n.z,
               toShape[0][1] * n.x + toShape[1][1] * n.y + toShape[2][1] * n.z,
               toShape[0][2] * n.x + toShape[1][2] * n.y + toShape[2][2] * n.z};
    hit.point = ray.GetPoint(t);
    hit.normal = wn.Normalized();
    hit.distance = t;
    hit.collider = const_cast<Collider*>(&collider);
    hit.gameObject = collider.gameObject();
    return true;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // The frame is worked out anew on each call, so it follows the transform as it is now.
    RaycastHit hit;
    if (!ShapeFrame::Of(*this).Cast(*this, ray, maxDistance, hit)) return std::nullopt;
    return hit;
}

Bounds Collider::bounds() const {
    return ShapeFrame::Of(*this).box;
}

void Collider::OnEnable() {
    PhysicsRegistry::Add(this);
}
void Collider::OnDisable() {
    PhysicsRegistry::Remove(this);
}
void Collider::ShapeChanged() {
    PhysicsRegistry::ShapeChanged(this);
}

// Intersects the ray with count slabs, each centred on the origin and reaching halves[i] along
// normals[i] both ways. The entry is the latest of the slab entries and the exit the earliest of
// the exits. The normal may be written before a miss is known, so use it only when this returns
// true.
bool Collider::IntersectSlabs(Vector3 o, Vector3 d, const Vector3* normals, const float* halves, int count,
                              float& t, Vector3& normal) {
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        float dn = Vector3::Dot(d, normals[i]), on = Vector3::Dot(o, normals[i]);
        if (dn == 0) {
            if (std::fabs(on) > halves[i]) return false;  // parallel and outside the slab
            continue;
        }
        float t1 = (-halves[i] - on) / dn, t2 = (halves[i] - on) / dn;
        // Moving along +n the ray enters through the -n face.
        Vector3 face = dn > 0 ? -normals[i] : normals[i];
        if (t1 > t2) std::swap(t1, t2);
        // Strictly greater, so at an edge, where two slabs are entered at once, the earlier one in
        // the list gives the normal.
        if (t1 > tEnter) {
            tEnter = t1;
            normal = face;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // Starting inside (tEnter < 0) counts as no hit, like every other cast here.
    if (tEnter < 0 || tExit < tEnter) return false;
    t = tEnter;
    return true;
}

}  // namespace platform
