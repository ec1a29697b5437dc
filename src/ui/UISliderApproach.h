#pragma once
// Stretches a bar so that it reaches from its object to another rectangle on the screen.
#include "platform/engine/Component.h"

namespace platform {
class RectTransform;
}

class UISliderApproach : public platform::Component {
public:
    platform::RectTransform* Slider = nullptr;

protected:
    void Update() override;
};
