#pragma once
// Lets a control raise a named bus event without arguments (bound to its click or change).
#include <string>

#include "platform/engine/Component.h"

class UITriggerGameEvent : public platform::Component {
public:
    void GameEvent(const std::string& eventString);

protected:
    bool WantsFrameCalls() const override { return false; }
};
