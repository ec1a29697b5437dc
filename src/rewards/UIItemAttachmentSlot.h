#pragma once
// One attachment slot of a card: the installed attachment's icon, or an empty slot. Dragging
// attachments onto slots comes with the collection screens.
#include <string>

#include "ui/BaseUI.h"

class Card;
namespace platform {
class GameObject;
class Image;
}  // namespace platform

class UIItemAttachmentSlot : public BaseUI {
public:
    // Builds the pooled template "ItemAttachmentSlot".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

    platform::Image* Icon = nullptr;
    // The attachment shown; empty for a free slot.
    std::string ID;
    Card* Owner = nullptr;

    // Shows the attachment's icon tinted by its row's colour, or the empty slot for an empty id.
    void Init(const std::string& id, Card* owner);

    void OnDespawned() override;
};
