#pragma once
// The version line of the main menu.
#include "platform/engine/Component.h"

namespace platform {
class Label;
}

class UIGameVersion : public platform::Component {
public:
    platform::Label* Text = nullptr;

protected:
    void Start() override;
    bool WantsFrameCalls() const override { return false; }
};
