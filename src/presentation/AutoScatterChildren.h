#pragma once
// Scatters its children around it each time it is switched on: each at a random direction and a
// random distance between two radii, plus an offset.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class AutoScatterChildren : public platform::Component {
public:
    platform::Vector3 Offset{};
    float MinRadius = 0;
    float MaxRadius = 0;

protected:
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }
};
