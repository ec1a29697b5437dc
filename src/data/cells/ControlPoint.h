#pragma once
// An intermediate point of a curved shot path: where along the path it sits, its offset, and how far
// it may wander at random.
#include <memory>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "platform/engine/Math.h"

struct JsonStruct;

class ControlPoint {
public:
    REFLECTED(ControlPoint);
    ControlPoint() = default;
    ControlPoint(MyFloatPtr per, platform::Vector3 offset, MyFloatPtr range, MyFloatPtr maxRange);

    MyFloatPtr LocationPercentage;
    platform::Vector3 Offset;
    MyFloatPtr RandomSphereRadius;
    MyFloatPtr MaxRandomSphereRadius;

    // [location percentage, offset, random sphere radius, max random sphere radius]; the offset is an
    // array or object inside the cell, the two radii may be left out (0). Not an array: none.
    static std::shared_ptr<ControlPoint> __Create(const JsonStruct& info);

    // The point for this source and target: the offset's z runs along the travel direction and its x
    // to the right of it. Each call scatters anew.
    platform::Vector3 CalculatePos(platform::Vector3 source, platform::Vector3 target) const;
};
