#pragma once
// The main menu's content presets: after a confirmation the run save and the profile are wiped, a
// fresh profile is made and none, 30, 70 or 100 percent of the content is unlocked in it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
}

class UISavesLevelMenu : public platform::Component {
public:
    platform::Weak<platform::Button> BtnClose, Btn0, Btn30, Btn70, Btn100;

    void UnlockProgress(int index);
    void OnClickBtnClose();
    // Asks before wiping; index 0 to 3 for none, 30, 70 and 100 percent.
    void Ask(int index);

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
