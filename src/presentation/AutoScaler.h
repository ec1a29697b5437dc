#pragma once
// Scales its object in from one scale to another each time it is switched on.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

class AutoScaler : public platform::Component {
public:
    platform::Vector3 FromScale{};
    platform::Vector3 ToScale{};
    float Time = 0;  // seconds
    platform::Ease EaseType = platform::Ease::OutQuad;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }
};
