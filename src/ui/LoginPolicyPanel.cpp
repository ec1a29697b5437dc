/*
 * Builds the privacy-policy panel out of factory widgets and turns its two buttons into the two
 * ways out. Awake makes the backdrop, box, texts and buttons once and wires the clicks. OK stores
 * the acceptance in the profile and ends in Hide, which also starts the login service, while
 * Cancel asks the application to quit. Show only reactivates the panel and lifts it above its
 * siblings.
 */
#include "ui/LoginPolicyPanel.h"

#include "core/QorviManager.h"
#include "core/AppRoot.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/UserData.h"
#include "ui/PanelButton.h"

void LoginPolicyPanel::Awake() {
    // A dark backdrop over the whole login screen takes the clicks, so only OK and Cancel answer.
    auto* backdrop = platform::UIFactory::CreateImage("BG", transform(), {1920, 1080}, platform::Color(0.02f, 0.03f, 0.06f, 0.94f));
    backdrop->rectTransform()->StretchToParent();
    auto* box = platform::UIFactory::CreateImage("Box", transform(), {820, 360}, platform::Color(0.06f, 0.08f, 0.14f, 0.97f));
    // With a centred pivot the box spans 140 ± 180, from -40 to 320, so the buttons at height 0
    // still lie on it. It takes no raycasts; the backdrop behind catches stray clicks.
    box->SetRaycastTarget(false);
    box->rectTransform()->SetAnchoredPosition({0, 140});
    auto* title = platform::UIFactory::CreateLabel("Title", transform(), TranslatedString::Get("Menu|Privacy_Policy_Title")->ToString(),
                                                   30, {760, 44});
    title->SetRaycastTarget(false);
    title->rectTransform()->SetAnchoredPosition({0, 284});
    auto* text = platform::UIFactory::CreateLabel("Text", transform(), TranslatedString::Get("Menu|Privacy_Policy_Text")->ToString(),
                                                  22, {760, 220});
    text->SetColor(platform::Color(0.92f, 0.94f, 1, 1));
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    text->rectTransform()->SetAnchoredPosition({0, 146});
    // The buttons stay where the login screen's middle is, the policy above them.
    BtnOK = platform::UIFactory::CreateButton("BtnOK", transform(), TranslatedString::Get("Menu|Sure")->ToString());
    BtnCancel = platform::UIFactory::CreateButton("BtnCancel", transform(), TranslatedString::Get("Menu|Cancel")->ToString());
    for (platform::Button* button : {BtnOK, BtnCancel}) WearPanelPlate(button, 20);
    platform::RectTransform::Of(BtnOK->gameObject())->SetAnchoredPosition({-100, 0});
    platform::RectTransform::Of(BtnCancel->gameObject())->SetAnchoredPosition({100, 0});
    BtnCancel->onClick.AddListener([this] { OnClickCancel(); });
    BtnOK->onClick.AddListener([this] { OnClickOK(); });
}

// The flag is set and saved before Hide, so the acceptance is already stored when the login
// service starts. Without a loaded profile the flag is skipped, yet the panel still closes.
void LoginPolicyPanel::OnClickOK() {
    if (UserData::Data) UserData::Data->IsPolicyAgree = true;
    UserData::Save();
    Hide();
}

void LoginPolicyPanel::OnClickCancel() {
    if (AppRoot* app = AppRoot::Get()) app->QuitGame();
}

// More than a visibility switch: each call also starts the login service, whether or not an
// acceptance was recorded.
void LoginPolicyPanel::Hide() {
    gameObject()->SetActive(false);
    QorviManager::Instance().InitLoginSDK();
}

void LoginPolicyPanel::Show() {
    gameObject()->SetActive(true);
    // Over everything of the login screen, also what was added to it after the panel.
    transform()->SetAsLastSibling();
}
