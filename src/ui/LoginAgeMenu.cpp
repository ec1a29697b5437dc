/*
 * Builds one translated OK button in Awake and shows or hides the notice by switching its whole
 * object, so the button and its listener are kept between showings.
 */
#include "ui/LoginAgeMenu.h"

#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UIFactory.h"
#include "ui/PanelButton.h"

void LoginAgeMenu::Awake() {
    BtnOK = platform::UIFactory::CreateButton("BtnOK", transform(), TranslatedString::Get("Menu|Sure")->ToString());
    WearPanelPlate(BtnOK, 20);
    BtnOK->onClick.AddListener([this] { OnClickOK(); });
}

void LoginAgeMenu::Show() {
    gameObject()->SetActive(true);
}
void LoginAgeMenu::Hide() {
    gameObject()->SetActive(false);
}
