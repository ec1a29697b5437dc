#pragma once
// The debug console: a log of lines shown in a label, with an input line for commands.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

class Test : public platform::Component {
public:
    platform::Weak<platform::Label> Text;
    platform::Weak<platform::GameObject> Input;

    // Appends a line break and the line, then shows the whole log.
    void AddString(const std::string& str);
    const std::string& LogText() const { return m_log; }

private:
    std::string m_log;
};
