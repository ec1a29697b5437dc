#pragma once
// The pause menu's battle half: back, restart the stage, options, the codex, the main menu and
// quit. Leaving for the main menu ends the stage as lost without saving the run and opens the
// save-and-load window: a Continue inside it counts as a reload.
#include "platform/engine/Component.h"

namespace platform {
class Transform;
class UIViewButton;
}  // namespace platform

class UIESCMenuInStage : public platform::Component {
public:
    static UIESCMenuInStage* Build(platform::Transform* parent);

    platform::UIViewButton* BtnBack = nullptr;
    platform::UIViewButton* BtnRestart = nullptr;
    platform::UIViewButton* BtnOption = nullptr;
    platform::UIViewButton* BtnMainMenu = nullptr;
    platform::UIViewButton* BtnQuit = nullptr;
    platform::UIViewButton* BtnItems = nullptr;

    // The buttons' texts in the language in use.
    void RefreshTexts();
    // Each asks first; on sure, does its step behind a transition (quit at once).
    void OnClickRestart();
    void OnClickMainMenu();
    void OnClickQuit();
    static void RestartStage();
    static void BackToMainMenu();
};
