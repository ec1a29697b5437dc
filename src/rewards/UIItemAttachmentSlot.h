#pragma once
// One attachment slot of a card object ("ItemAttachmentSlot"): the installed attachment's tinted
// icon, or an invisible free slot holding its plus.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class Card;
class ItemConfigAttachment;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace platform

class UIItemAttachmentSlot : public BaseUI {
public:
    // Builds the pooled template "ItemAttachmentSlot".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

    platform::CanvasGroup* CG = nullptr;
    platform::Image* Icon = nullptr;
    platform::Image* Plus = nullptr;
    std::shared_ptr<ItemConfigAttachment> ConfigLine;
    // The attachment shown; empty for a free slot.
    std::string ID;
    Card* Owner = nullptr;

    void Init(const std::string& id, Card* owner);

    void OnDespawned() override;
};
