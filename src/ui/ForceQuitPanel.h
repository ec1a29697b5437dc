#pragma once
// The forced-quit notice: it quits the game when closed, and by itself 10 s after it is shown.
#include "platform/engine/Component.h"

namespace platform {
class Button;
}

class ForceQuitPanel : public platform::Component {
public:
    platform::Button* BtnClose = nullptr;
    float AutoCloseTimer = -999;

    void Show();
    void Close() { OnClose(); }
    void OnClose();

protected:
    void Awake() override;
    void Update() override;
};
