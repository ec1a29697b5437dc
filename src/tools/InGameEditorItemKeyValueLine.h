#pragma once
// One field of the clicked row: its name and current text, magenta while the text differs from the
// file. A double click opens the change-value panel for it.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class ObjectDataItem;
class TypeDesc;
namespace platform {
class Image;
class Label;
class Toggle;
}  // namespace platform

class InGameEditorItemKeyValueLine : public BaseUI, public platform::IPointerClickHandler {
public:
    platform::Weak<platform::Image> KeyIcon;
    platform::Weak<platform::Image> ValueIcon;
    platform::Weak<platform::Label> KeyText;
    platform::Weak<platform::Label> ValueText;
    platform::Weak<platform::Toggle> Toggle;
    std::shared_ptr<ObjectDataItem> ParentOdi;
    const TypeDesc* FieldType = nullptr;
    std::string Key;
    std::string Value;
    bool IsDirty = false;

    // The colour of a line whose text is the file's.
    static constexpr const char* CleanColor = "C8C8C8";

    void Init(const std::string& key, const std::string& value, const TypeDesc* fieldType,
              std::shared_ptr<ObjectDataItem> parent);
    void ChangeValue(const std::string& text, bool isCreateWorkFlow);
    void SetDirty(bool dirty);
    std::string GetComment() const;
    // Reads the line's text again from the edit list (after an undo or a redo).
    void Reread();
    std::string TableName() const;
    // The row's member key, by which the edit list addresses it.
    std::string RowID() const;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnSpawned() override;
};
