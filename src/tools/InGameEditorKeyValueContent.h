#pragma once
// The fields of the clicked row as key-value lines, in the row class's field order.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class InGameEditorItemKeyValueLine;
class JsonConfigObject;
class ObjectDataItem;
namespace platform {
class Label;
class Transform;
class ToggleGroup;
}  // namespace platform

class InGameEditorKeyValueContent : public platform::Component {
public:
    platform::Weak<platform::Transform> Content;
    platform::Weak<platform::ToggleGroup> TG;
    // Says why a row is shown without its fields.
    platform::Weak<platform::Label> Notice;
    std::shared_ptr<ObjectDataItem> CurrentOdi;
    JsonConfigObject* CurrentJco = nullptr;

    void OnClickObject(ObjectDataItem* item, JsonConfigObject* jco);
    std::vector<InGameEditorItemKeyValueLine*> Lines() const;
    // Every line reads its text again.
    void RereadLines();

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
