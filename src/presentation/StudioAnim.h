#pragma once
// The richer studio show: the emblem spins and fades in, drops to its size with a shock wave and a
// shake of the whole overlay, the studio name fills in, the second emblem turns over, and the
// overlay fades out. It reports its end like the plain show.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace platform

class StudioAnim : public platform::Component {
public:
    float DelayTime = 1;
    float S1RotSpeed = 1800;  // degrees
    float S1FadeInTime = 1;
    float S1WaitTime = 0.6f;
    float S1DropScale = 2;
    float S1DropTime = 0.2f;
    float SSScale = 2;
    float SSFadeOutTime = 0.2f;
    float ShakeTime = 0.5f;
    float ShakeMaxDist = 50;  // interface units
    int ShakeCount = 5;
    float TextShowTime = 1;
    float S2WaitTime = 0.5f;
    float S2RotTime = 0.5f;
    float AllWaitTime = 0.5f;
    float FadeOutTime = 0.5f;
    platform::Weak<platform::Image> S1, S2, ST, SS;
    platform::Weak<platform::CanvasGroup> CanvasGroup;
    platform::Weak<platform::RectTransform> Node;
    platform::Vector2 NodeAnchorPos{};
    float ShakeFactor = 0;

    // The callback runs once, when the overlay has faded out and is off.
    void StartAnim(std::function<void()> finishCall);
    void Shake();
    void ShakeOnce();
    void ShowShockWave();
    void ResetNodePos();
    void FinishAnim();

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    platform::Routine Co_Shake();
};
