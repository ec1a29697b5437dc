#pragma once
// The middleware's listener: while enabled, sounds are heard from its object.
#include "platform/engine/Component.h"

namespace platform::audio {

class SoundListener : public Component {
protected:
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace platform::audio
