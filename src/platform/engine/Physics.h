#pragma once
// Ray casts against the enabled colliders of active objects, filtered by a mask of object layers.
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"

namespace platform {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // of the face the ray entered, unit length
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform() const;
};

namespace Physics {
inline constexpr int AllLayers = ~0;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The nearest hit; rays that start inside a collider don't hit that collider.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                  int layerMask = AllLayers);
// Every hit, nearest first; equal distances keep the order the colliders were enabled in.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);

// Colliders taking part in casts right now.
int ColliderCount();
}  // namespace Physics

}  // namespace platform
