#pragma once
// The studio logo animation shown once at start-up, ending in a callback.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace platform

class NewStudioAnim : public platform::Component {
public:
    // Scene data.
    platform::Weak<platform::CanvasGroup> Canvas;
    platform::Weak<platform::GameObject> Logo;
    platform::Weak<platform::GameObject> StudioName;
    platform::Weak<platform::Label> HealthyGameTip;
    float DelayTime = 0.5f;
    float LogoFadeInTime = 1.0f;
    float WaitTime = 1.5f;
    float FadeOutTime = 0.5f;

    void StartAnim(std::function<void()> finishCall);

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    void ShowTip();
    void FadeOut();
    std::function<void()> m_finishCall;
};
