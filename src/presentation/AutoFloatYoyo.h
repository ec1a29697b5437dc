#pragma once
// Floats its object back and forth between two points on an axis for ever, half a period each way.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"

class AutoFloatYoyo : public platform::Component {
public:
    platform::Vector3 Axis{};
    float Min = 0;
    float Max = 0;
    // In its own space the points turn with the object's local rotation.
    platform::Space RelativeSpace = platform::Space::World;
    float Period = 0;  // seconds
    platform::Ease Ease = platform::Ease::InOutQuad;

protected:
    void Start() override;
    bool WantsFrameCalls() const override { return false; }

private:
    platform::Vector3 Point(float along) const;
};
