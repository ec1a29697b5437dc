#pragma once
// Plays one of two sounds on a click of the toggle on the same object: the on sound when the toggle
// is on at that moment, else the off sound.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"

namespace platform {
class Toggle;
}

class AutoPlaySFXWhenToggleIsOnAndOff : public platform::Component, public platform::IPointerClickHandler {
public:
    // In the text form of a sound reference: "id" or "[id,method]".
    std::string OnSFX;
    std::string OffSFX;
    platform::Weak<platform::Toggle> m_toggle;

    void OnPointerClick(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
