#pragma once
// The editor's two search fields: each raises its event with the text on every change.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class InputField;
}

class InGameEditorSearchField : public platform::Component {
public:
    platform::Weak<platform::InputField> Input;
    std::string Text() const;

protected:
    explicit InGameEditorSearchField(const char* eventName) : m_eventName(eventName) {}
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    const char* m_eventName;
};
