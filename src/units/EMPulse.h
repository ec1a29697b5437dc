#pragma once
// Fades the two colours of a pulse material to transparent each time its effect is enabled.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "units/LogOnce.h"

namespace platform {
class Renderer;
}

class EMPulse : public platform::Component {
public:
    float Time = 1;
    platform::Ease EaseType = platform::Ease::OutQuad;
    platform::Renderer* Renderer = nullptr;
    // The material's colours as the template made them.
    platform::Color Color1;
    platform::Color Color2;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    LogOnce m_log;
};
