#pragma once
// Opens its address when the button the layout connects to it is pressed (logged, never run).
#include <string>

#include "platform/engine/Component.h"

class OpenURLButton : public platform::Component {
public:
    std::string URL;
    void OnPress();

protected:
    bool WantsFrameCalls() const override { return false; }
};
