/*
 * Builds the login screen and takes the player from policy consent to a finished login. Awake
 * creates the widgets, and Start restores the saved consent and finishes at once if the user is
 * already logged in. A click needs the toggle on; it then starts the login, whose callback only
 * sets a flag. Update polls that flag together with the login state and calls RunLoginDone when
 * both hold.
 */
#include "ui/LoginMenu.h"

#include "core/ExtendFunc.h"
#include "core/QorviManager.h"
#include "core/TimeUtil.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "presentation/AutoPlaySFXWhenToggleIsOnAndOff.h"
#include "presentation/UISoundButton.h"
#include "platform/widgets/UIFactory.h"
#include "save/UserData.h"
#include "ui/LoginPolicyPanel.h"
#include "ui/PanelButton.h"

namespace {
std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}
}  // namespace

void LoginMenu::Awake() {
    PolicyToggle = platform::UIFactory::CreateToggle("PolicyToggle", transform(), Text("Menu|Agree_Privacy_Policy"),
                                                     {420, 36});
    NeedAgreeToggleTips = platform::UIFactory::CreateLabel("NeedAgreeToggleTips", transform(),
                                                           Text("Menu|Need_Agree_Privacy_Policy"), 24, {480, 36})
                              ->gameObject();
    // Hidden until a click without consent starts its timer.
    NeedAgreeToggleTips->SetActive(false);
    BtnLogin = platform::UIFactory::CreateButton("BtnLogin", transform(), Text("Menu|Login"), {200, 44});
    WearPanelPlate(BtnLogin, 24);
    WearCheckBox(PolicyToggle);
    BtnLogin->onClick.AddListener([this] { OnClickBtnLogin(); });
    BtnLogin->gameObject()->AddComponent<UISoundButton>();
    auto* toggleSound = PolicyToggle->gameObject()->AddComponent<AutoPlaySFXWhenToggleIsOnAndOff>();
    toggleSound->OnSFX = "main_sfx_ui_button_click";
    toggleSound->OffSFX = "main_sfx_ui_button_exit";
    platform::RectTransform::Of(PolicyToggle->gameObject())->SetAnchoredPosition({0, -100});
    platform::RectTransform::Of(NeedAgreeToggleTips)->SetAnchoredPosition({0, -150});
    platform::RectTransform::Of(BtnLogin->gameObject())->SetAnchoredPosition({0, -200});
    // The policy panel covers the login screen, so it is built last.
    auto* policy = platform::UIFactory::CreateObject("LoginPolicyPanel", transform());
    policy->SetSizeDelta({1920, 1080});
    // Start uses this panel without a null check, so it has to be created here in Awake.
    loginPolicyPanel = policy->gameObject()->AddComponent<LoginPolicyPanel>();
    NeedAgreeToggleTipsShowTime = 0;
    PolicyToggle->onValueChanged.AddListener([this](bool isOn) { OnPolicyToggle(isOn); });
}

void LoginMenu::Start() {
    // Two separate consents are stored: IsPolicyAgree decides whether the policy panel opens,
    // IsBottomPolicyAgree sets the toggle. With no user data both count as not given.
    const bool agreed = UserData::Data && UserData::Data->IsPolicyAgree;
    if (agreed)
        loginPolicyPanel->Hide();
    else
        loginPolicyPanel->Show();
    PolicyToggle->SetIsOn(UserData::Data && UserData::Data->IsBottomPolicyAgree);
    if (QorviManager::Instance().IsLogin()) RunLoginDone();
}

bool LoginMenu::IsPolicyAgree() const {
    return PolicyToggle && PolicyToggle->isOn();
}

void LoginMenu::OnPolicyToggle(bool isOn) {
    // Setting the toggle from the saved value in Start ends here, because the values are equal,
    // and so causes no needless save. Without user data there is nothing to store.
    if (!UserData::Data || UserData::Data->IsBottomPolicyAgree == isOn) return;
    UserData::Data->IsBottomPolicyAgree = isOn;
    UserData::Save();
}

void LoginMenu::ShowNeedAgreeToggleTips() {
    NeedAgreeToggleTipsShowTime = kTipSeconds;
    // Updates at once, so the tip appears on the click and not on the next frame.
    UpdateTips();
}

void LoginMenu::OnClickBtnLogin() {
    if (!IsPolicyAgree()) {
        ShowNeedAgreeToggleTips();
        return;
    }
    QorviManager::Instance().InitFcmSDK();
    // The store's login does nothing for a user it already has, so nothing would end the wait: a
    // user reported after this screen started goes straight on.
    if (QorviManager::Instance().IsLogin()) {
        // Clears a wait left by an earlier click, so Update doesn't finish the same login a second
        // time.
        m_isTryCheckLogin = false;
        RunLoginDone();
        return;
    }
    QorviManager::Instance().Login([this](bool ok) {
        // A failed login leaves the flag as it was, so the player can simply click again.
        if (ok) m_isTryCheckLogin = true;
    });
}

void LoginMenu::Update() {
    UpdateTips();
    // A successful callback alone is not enough; the manager must also report the user as logged
    // in. The flag is cleared before RunLoginDone, so this branch completes once per wait.
    if (m_isTryCheckLogin && QorviManager::Instance().IsLogin()) {
        m_isTryCheckLogin = false;
        RunLoginDone();
    }
}

void LoginMenu::UpdateTips() {
    // Time is taken off before the test, so the tip goes in the very frame it runs out: 0.01 left
    // minus a 0.016 frame gives -0.006, which hides it.
    if (NeedAgreeToggleTipsShowTime > 0) NeedAgreeToggleTipsShowTime -= TimeUtil::DeltaTime();
    ExtendFunc::TrySetActive(NeedAgreeToggleTips, NeedAgreeToggleTipsShowTime > 0);
}

void LoginMenu::RunLoginDone() {
    // A set handler replaces the default Hide, so it also decides whether this menu stays visible.
    if (OnLoginDone)
        OnLoginDone();
    else
        Hide();
}

void LoginMenu::Show() {
    gameObject()->SetActive(true);
}

void LoginMenu::Hide() {
    // Without this reset, the rest of the tip's time would bring it back when the menu is shown
    // again.
    NeedAgreeToggleTipsShowTime = 0;
    ExtendFunc::TrySetActive(NeedAgreeToggleTips, false);
    gameObject()->SetActive(false);
}
