#pragma once
// The age-rating notice of the title screen; its OK button hides it.
#include "platform/engine/Component.h"

namespace platform {
class Button;
}

class LoginAgeMenu : public platform::Component {
public:
    platform::Button* BtnOK = nullptr;

    void OnClickOK() { Hide(); }
    void Show();
    void Hide();

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
