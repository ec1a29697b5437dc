#pragma once
// A border that grows from nothing to its target size while fading out, over and over, to draw
// the eye.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class Image;
}

class AutoNotifyBorder : public platform::Component {
public:
    platform::Vector4 ToSizeRect;
    float Period = 1;
    platform::Image* Border = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    platform::TweenHandle m_size;
    platform::TweenHandle m_colour;
};
