#pragma once
// Blinks a graphic (an image or a label) between two colours, back and forth without end. Pause
// holds it at FromColor; Play restarts the blink from the start or resumes it where it paused.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"

template <class TGraphic, bool RestartOnPlay>
class AutoBlinkColor : public platform::Component {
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

namespace platform {
class Image;
class Label;
}  // namespace platform
// Defined in AutoBlinkColor.cpp for these two.
extern template class AutoBlinkColor<platform::Image, true>;
extern template class AutoBlinkColor<platform::Label, false>;
