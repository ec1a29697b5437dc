/*
 * Counts down after Show and quits through OnClose, which the button reaches too.
 */
#include "ui/ForceQuitPanel.h"

#include "core/TimeUtil.h"
#include "core/AppRoot.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UIFactory.h"

void ForceQuitPanel::Awake() {
    BtnClose = platform::UIFactory::CreateButton("BtnClose", transform(), TranslatedString::Get("Menu|Quit_Game")->ToString());
    BtnClose->onClick.AddListener([this] { Close(); });
}

void ForceQuitPanel::Show() {
    gameObject()->SetActive(true);
    AutoCloseTimer = 10;
}

void ForceQuitPanel::OnClose() {
    // Values of -100 or less mean no countdown. An expired timer lands just below 0, say -0.02,
    // and passes the check in Update once; -999 stops it from firing again.
    AutoCloseTimer = -999;
    if (AppRoot* app = AppRoot::Get()) app->QuitGame();
}

void ForceQuitPanel::Update() {
    if (AutoCloseTimer > 0) AutoCloseTimer -= TimeUtil::DeltaTime();
    if (AutoCloseTimer <= 0 && AutoCloseTimer > -100) OnClose();
}
