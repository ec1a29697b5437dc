#pragma once
// Keeps a button exactly as interactable as another one.
#include "platform/engine/Component.h"

namespace platform {
class Button;
}

class UIFollowAnotherButton : public platform::Component {
public:
    platform::Button* Self = nullptr;
    platform::Button* Another = nullptr;

protected:
    void Update() override;
};
