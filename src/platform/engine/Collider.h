#pragma once
// A shape on a scene object that ray casts can hit. Each kind describes itself as a fixed unit
// shape carried into the world by a matrix (the object's transform, the collider's centre and its
// size), so a cast tests the exact shape under any position, rotation and scale.
#include <optional>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Ray.h"

namespace platform {

class Collider;

// A collider's shape as placed in the world at one moment, ready for casts. Physics keeps these
// and refreshes one only when its object or shape changed.
struct ShapeFrame {
    bool castable = false;     // false for a shape flattened by a zero size or scale
    float toShape[3][4] = {};  // world to the shape's unit space, rows of an affine matrix
    Bounds box;                // world box

    static ShapeFrame Of(const Collider& collider);
    // The hit of the ray on the collider within maxDistance, its point and normal in world space.
    bool Cast(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit) const;
};

class Collider : public Component {
public:
    // This collider alone, whatever its layer: the nearest hit within maxDistance. A ray that
    // starts inside the shape does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // The world box around the shape.
    Bounds bounds() const;

    // The shape's centre in the object's local space.
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 c) { SetShape(m_center, c); }

    // The shape's own space to world; the unit shape lies in [-1, 1] on each axis.
    virtual Matrix4x4 ShapeToWorld() const = 0;
    // The unit shape's box in its own space: the cube [-1, 1] unless the shape is narrower.
    virtual Bounds UnitBounds() const { return Bounds({0, 0, 0}, {2, 2, 2}); }
    // The ray origin + t * dir in the shape's space (dir not unit: t stays the world distance).
    // Gives the entry distance and the entry face's normal in shape space.
    virtual bool IntersectUnit(Vector3 origin, Vector3 dir, float& t, Vector3& normal) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }
    // Shape setters call this so the cached world shape is remade before the next cast.
    void ShapeChanged();
    // A shape setter: the new value, then ShapeChanged.
    template <class V>
    void SetShape(V& field, V value) {
        field = value;
        ShapeChanged();
    }

    // Convex shape as the overlap of slabs |dot(p, normals[i])| <= halves[i].
    static bool IntersectSlabs(Vector3 origin, Vector3 dir, const Vector3* normals, const float* halves,
                               int count, float& t, Vector3& normal);

private:
    friend class PhysicsRegistry;
    int m_registryIndex = -1;
    Vector3 m_center;
};

}  // namespace platform
