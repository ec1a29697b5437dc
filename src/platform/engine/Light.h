#pragma once
// A light as data for a backend: its kind, colour, strength and reach.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

enum class LightType { Point, Spot, Directional };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;      // point and spot lights, world units
    float spotAngle = 30;  // full cone angle of a spot light, degrees

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace platform
