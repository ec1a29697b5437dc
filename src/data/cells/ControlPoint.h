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

    MyFloatPtr LocationPercentage;
    platform::Vector3 Offset;
    MyFloatPtr RandomSphereRadius;
    MyFloatPtr MaxRandomSphereRadius;

    // [location percentage, offset, random sphere radius, max random sphere radius]; the offset is an
    // array or object inside the cell, the two radii may be left out (0). Not an array: none.
    static std::shared_ptr<ControlPoint> __Create(const JsonStruct& info);
};
