/*
 * Awake builds the labels and the button, ShowMessage fills them and arms the timer, and both the
 * button and the timer end in OnClose.
 */
#include "ui/AntiAddictionPanel.h"

#include "core/AppRoot.h"
#include "core/ExtendFunc.h"
#include "core/TimeUtil.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"

void AntiAddictionPanel::Awake() {
    Title = platform::UIFactory::CreateLabel("Title", transform(), "");
    Message = platform::UIFactory::CreateLabel("Message", transform(), "");
    BtnClose = platform::UIFactory::CreateButton("BtnClose", transform(), TranslatedString::Get("Menu|Close_Panel")->ToString());
    BtnClose->onClick.AddListener([this] { Close(); });
}

// An autoCloseTime of 5 closes after five counted seconds, 0 at the next Update, and -999 leaves
// closing to the button.
void AntiAddictionPanel::ShowMessage(const std::string& title, const std::string& msg, float autoCloseTime,
                                     bool isForceQuit) {
    gameObject()->SetActive(true);
    AutoCloseTimer = autoCloseTime;
    IsForceQuit = isForceQuit;
    ExtendFunc::SetStr(Title, title);
    ExtendFunc::SetStr(Message, msg);
}

void AntiAddictionPanel::OnClose() {
    // Moves the timer out of the range Update acts on, so a forced quit is not asked for again on
    // later frames.
    AutoCloseTimer = -999;
    if (IsForceQuit) {
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    } else {
        gameObject()->SetActive(false);
    }
}

void AntiAddictionPanel::Update() {
    if (AutoCloseTimer > 0) AutoCloseTimer -= TimeUtil::DeltaTime();
    // The last step may overshoot zero, as 0.01 minus 0.02 gives -0.01, so a small negative value
    // still closes.
    if (AutoCloseTimer <= 0 && AutoCloseTimer > -100) OnClose();
}
