#pragma once
// A half-line in world space: an origin and a unit direction. Ray casts and camera picking use it.
#include "platform/engine/Math.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  // keep it unit length when setting it directly

    constexpr Ray() = default;
    // The direction is normalised here so that distances along the ray are in world units.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
