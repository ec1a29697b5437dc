#pragma once
// Plays one sound row on a click, straight through the router (its sub sounds are not played).
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"

class AutoPlaySFXWhenPointerClick : public platform::Component, public platform::IPointerClickHandler {
public:
    std::string SFX;  // a ConfigSFX id

    void OnPointerClick(platform::PointerEventData& eventData) override;

protected:
    bool WantsFrameCalls() const override { return false; }
};
