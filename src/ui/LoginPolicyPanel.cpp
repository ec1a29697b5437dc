#include "ui/LoginPolicyPanel.h"

#include "core/QorviManager.h"
#include "core/AppRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/UserData.h"

void LoginPolicyPanel::Awake() {
    BtnOK = platform::UIFactory::CreateButton("BtnOK", transform(), "OK");
    BtnCancel = platform::UIFactory::CreateButton("BtnCancel", transform(), "Cancel");
    platform::RectTransform::Of(BtnOK->gameObject())->SetAnchoredPosition({-100, 0});
    platform::RectTransform::Of(BtnCancel->gameObject())->SetAnchoredPosition({100, 0});
    BtnCancel->onClick.AddListener([this] { OnClickCancel(); });
    BtnOK->onClick.AddListener([this] { OnClickOK(); });
}

void LoginPolicyPanel::OnClickOK() {
    if (UserData::Data) UserData::Data->IsPolicyAgree = true;
    UserData::Save();
    Hide();
}

void LoginPolicyPanel::OnClickCancel() {
    if (AppRoot* app = AppRoot::Get()) app->QuitGame();
}

void LoginPolicyPanel::Hide() {
    gameObject()->SetActive(false);
    QorviManager::Instance().InitLoginSDK();
}

void LoginPolicyPanel::Show() {
    gameObject()->SetActive(true);
}
