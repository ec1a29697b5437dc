#pragma once
// A button that opens a web address. Links are only logged on this build, never run as a command.
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class Button;
}

class BtnHyperLink : public platform::Component {
public:
    // The button on the same object unless the layout gives another one.
    platform::Button* Btn = nullptr;
    std::string url = "https://example.org/";

    void OnClick();

protected:
    void Awake() override;
    void Start() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void Connect();
    platform::Button* m_connected = nullptr;
};
