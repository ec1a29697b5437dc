#pragma once
// The pause menu's battle half. Leaving for the main menu ends the stage as lost and opens the
// save-and-load window: a Continue inside it counts as a reload.
#include "platform/engine/Component.h"

namespace platform {
class Transform;
class UIViewButton;
}  // namespace platform

class UIESCMenuInStage : public platform::Component {
public:
    static UIESCMenuInStage* Build(platform::Transform* parent);

    platform::UIViewButton* BtnMainMenu = nullptr;

    // Asks first; on sure, returns to the main menu behind a transition.
    void OnClickMainMenu();
    static void BackToMainMenu();
};
