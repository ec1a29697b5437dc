#pragma once
// Tumbles its object about an axis drawn once at random, at a steady speed in scene time (or real
// time when asked).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class AutoRandomRotate : public platform::Component {
public:
    float DegreePerSecond = 1;
    bool IgnoreTimeScale = false;
    platform::Vector3 RandomAxis{};

protected:
    void Start() override;
    void Update() override;
};
