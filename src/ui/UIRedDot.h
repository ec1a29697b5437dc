#pragma once
// The small blinking mark on an element with something new behind it. The blink restarts from
// FromColor each time the dot shows and pauses while it is hidden.
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
}

class UIRedDot : public BaseUI {
public:
    float Period = 1;  // seconds of one full blink
    platform::Color FromColor{1, 0, 0, 1};
    platform::Color ToColor{1, 0, 0, 0.3f};
    platform::TweenHandle BlinkTweener;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
