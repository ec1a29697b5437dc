#include "ui/LoginAgeMenu.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UIFactory.h"

void LoginAgeMenu::Awake() {
    BtnOK = platform::UIFactory::CreateButton("BtnOK", transform(), "OK");
    BtnOK->onClick.AddListener([this] { OnClickOK(); });
}

void LoginAgeMenu::Show() {
    gameObject()->SetActive(true);
}
void LoginAgeMenu::Hide() {
    gameObject()->SetActive(false);
}
