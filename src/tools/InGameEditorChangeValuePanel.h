#pragma once
// The panel that edits one key-value line: the field's comment from the table file and the value
// editors for its type. Closing it applies a changed text to the line; there is no cancel.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class InGameEditorItemEditorChangeValue;
class InGameEditorItemKeyValueLine;
namespace platform {
class Button;
class Image;
class Label;
class Transform;
}  // namespace platform

class InGameEditorChangeValuePanel : public platform::Component {
public:
    platform::Weak<platform::Image> Mask;
    platform::Weak<platform::Label> Comment;
    platform::Weak<platform::Button> BtnClose;
    platform::Weak<platform::Transform> Content;
    platform::Weak<platform::GameObject> Panel;
    InGameEditorItemKeyValueLine* CurrentKVLine = nullptr;
    InGameEditorItemEditorChangeValue* RootItem = nullptr;
    std::string InitValue;

    void OnEditKeyValue(InGameEditorItemKeyValueLine* line);
    void OnClickBtnClose();
    // The composed text of the root item; empty without one.
    std::string GetValue() const;
    bool IsShown() const;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void SetShown(bool on);
};
