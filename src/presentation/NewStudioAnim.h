#pragma once
// The studio show of the first seconds: the healthy-gaming advisory fades in on an overlay, stays,
// and the overlay fades out; its end cuts the logo jingle and then reports.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace platform

class NewStudioAnim : public platform::Component {
public:
    // Scene data.
    platform::Weak<platform::CanvasGroup> CanvasGroup;
    platform::Weak<platform::GameObject> Node;
    platform::Weak<platform::GameObject> Logo;
    platform::Weak<platform::GameObject> Name;
    platform::Weak<platform::Label> HealthyGameTip;
    float DelayTime = 0.5f;
    float LogoFadeInTime = 1.0f;
    float WaitTime = 1.5f;
    float FadeOutTime = 0.5f;
    // Carried for the scene; this show does not use them.
    platform::Vector3 LogoStartScale{1, 1, 1};
    platform::Vector3 LogoEndScale{1, 1, 1};
    float TextFadeInTime = 0;
    float ShakeFactor = 0;
    platform::Vector2 NodeAnchorPos{};

    // The callback runs once, when the overlay has faded out.
    void StartAnim(std::function<void()> finishCall);
    void StartFadeOut(std::function<void()> finishCall);

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    void ShowTip(std::function<void()> finishCall);
};
