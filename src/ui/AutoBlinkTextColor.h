#pragma once
// Blinks a label between two colours, back and forth without end; Play resumes where it paused.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"

class AutoBlinkTextColor : public platform::Component {
public:
    float Period = 1;
    platform::Color FromColor = platform::Color::white();
    platform::Color ToColor{1, 1, 1, 0};
    platform::TweenHandle BlinkTweener;

    void Pause();
    void Play();

protected:
    void Start() override;
    bool WantsFrameCalls() const override { return false; }
};
