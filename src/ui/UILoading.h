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
    std::string Message = "加载中";
    platform::Weak<platform::Label> LoadingText;

    void AppendText(const std::string& msg);

protected:
    bool WantsFrameCalls() const override { return false; }
};
