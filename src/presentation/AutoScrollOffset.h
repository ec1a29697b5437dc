#pragma once
// Scrolls the main texture of its renderer's material towards a direction, one loop a period, for
// ever while its object is on. The one tween is kept for the component's life: switching off
// completes it, switching on again restarts it.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"

class AutoScrollOffset : public platform::Component {
public:
    float Period = 0;  // seconds
    platform::Vector2 Direction{};
    platform::TweenHandle Tweener;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Tweener.Kill(); }
    bool WantsFrameCalls() const override { return false; }
};
