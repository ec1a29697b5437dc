#pragma once
// The login screen of the title screen: the consent toggle mirrored in the profile, the tip asking
// to tick it, the policy panel over it, and the login button's wait for the store to report a user.
#include <functional>

#include "platform/engine/Component.h"

namespace platform {
class Button;
class GameObject;
class Toggle;
}  // namespace platform
class LoginPolicyPanel;

class LoginMenu : public platform::Component {
public:
    static constexpr float kTipSeconds = 2.5f;

    platform::Toggle* PolicyToggle = nullptr;
    platform::GameObject* NeedAgreeToggleTips = nullptr;
    platform::Button* BtnLogin = nullptr;
    float NeedAgreeToggleTipsShowTime = 0;
    LoginPolicyPanel* loginPolicyPanel = nullptr;
    // The title screen's login-done step (hide this screen, show the main background).
    std::function<void()> OnLoginDone;

    bool IsPolicyAgree() const;
    void OnPolicyToggle(bool isOn);
    void ShowNeedAgreeToggleTips();
    // The title screen's login button: with the toggle off only the tip shows; otherwise the store
    // login starts and each frame step tests for a user until one is reported.
    void OnClickBtnLogin();
    bool IsTryCheckLogin() const { return m_isTryCheckLogin; }
    void Show();
    void Hide();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateTips();
    void RunLoginDone();
    bool m_isTryCheckLogin = false;
};
