#pragma once
// The play-time message: a title and a text, closed by its button or after its timer; a forced one
// quits the game when it closes. Nothing on this build shows it (the play-time service never runs).
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

class AntiAddictionPanel : public platform::Component {
public:
    platform::Label* Title = nullptr;
    platform::Label* Message = nullptr;
    platform::Button* BtnClose = nullptr;
    // Seconds left; at or below -100 the panel never closes by itself.
    float AutoCloseTimer = -999;
    bool IsForceQuit = false;

    void ShowMessage(const std::string& title, const std::string& msg, float autoCloseTime, bool isForceQuit);
    void Close() { OnClose(); }
    void OnClose();

protected:
    void Awake() override;
    void Update() override;
};
