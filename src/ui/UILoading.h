#pragma once
// The loading screen's text. The start-up reports each step here; the step names go to the log-file
// recorder while the label keeps showing the loading message.
#include <string>

#include "core/SingletonMono.h"
#include "platform/engine/Object.h"

namespace platform {
class Label;
}

class UILoading : public SingletonMono<UILoading> {
public:
    // A text key: the start-up shows it once the profile's language has been read, and nothing before.
    std::string Message = "Menu|Loading";
    platform::Weak<platform::Label> LoadingText;

    void AppendText(const std::string& msg);
    // The message in the loaded language; empty while no language holds it yet.
    std::string ShownMessage() const;

protected:
    bool WantsFrameCalls() const override { return false; }
};
