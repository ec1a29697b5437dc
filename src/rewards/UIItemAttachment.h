#pragma once
// One attachment of the run's inventory in the attachments panel ("ItemAttachment"): its icon,
// name, description and target card types. A left-button drag carries it onto a card's slot.
#include <memory>
#include <string>

#include "platform/engine/WorldState.h"
#include "ui/BaseUI.h"

class ItemConfigAttachment;
namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIItemAttachment : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Target = nullptr;
    std::shared_ptr<ItemConfigAttachment> ConfigLine;
    bool IsCanDrag = false;
    // The picture under the pointer while an attachment is dragged; one for the whole class.
    static inline platform::Image*& DragingIcon = platform::WorldState::Static<platform::Image*>(nullptr);

    static void RegisterTemplate();
    void Init(const std::string& id, bool isCanDrag);
    void OnPress();
    void OnBeginDrag();
    void OnEndDrag();

    void OnDespawned() override;
};
