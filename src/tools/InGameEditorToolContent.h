#pragma once
// The editor's tool bar: buttons with an icon colour and one action each. The editor puts undo and
// redo there.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Image;
class Label;
class Transform;
}  // namespace platform

class InGameEditorItemEditorToolButton : public platform::Component {
public:
    platform::Weak<platform::Image> Icon;
    platform::Weak<platform::Button> Button;
    platform::Weak<platform::Label> Caption;

protected:
    bool WantsFrameCalls() const override { return false; }
};

class InGameEditorToolContent : public platform::Component {
public:
    platform::Weak<platform::Transform> Content;
    // The button spawned last, for the caller to name.
    InGameEditorItemEditorToolButton* AddButton(const std::string& icon, std::function<void()> action);

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
