#pragma once
// Tweens the screen-distortion strength of a shockwave ring from its start to its final value.
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "units/LogOnce.h"

namespace platform {
class Renderer;
}

class MyDistortion : public platform::Component {
public:
    float Time = 1;
    float StartStrength = 0;
    float FinalStrength = 0;
    platform::Renderer* Renderer = nullptr;
    platform::Ease EaseType = platform::Ease::Linear;

    void StartAnim();
    // The strength the material now has (0 without a renderer).
    float Strength() const;

protected:
    void Awake() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void SetStrength(float strength);
    float m_strength = 0;
    LogOnce m_log;
};
