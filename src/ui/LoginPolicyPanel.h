#pragma once
// The privacy-policy panel of the title screen: the policy's text in a box over a backdrop that
// covers the login screen; OK records the acceptance and starts the login service, Cancel quits.
#include "platform/engine/Component.h"

namespace platform {
class Button;
}

class LoginPolicyPanel : public platform::Component {
public:
    platform::Button* BtnOK = nullptr;
    platform::Button* BtnCancel = nullptr;

    void OnClickOK();
    void OnClickCancel();
    // Hides the panel, then starts the login service.
    void Hide();
    void Show();

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
