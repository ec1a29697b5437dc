#pragma once
// A slot of the enlarged card in the attachments panel ("UIItemBigCardAttachmentSlot"): the
// attachment installed there, or a plus for a free slot. Hovering a filled slot explains it.
#include <memory>
#include <string>

#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class ItemConfigAttachment;
class UIPopDescBox;
namespace platform {
class Image;
}

class UIItemBigCardAttachmentSlot : public BaseUI,
                                    public platform::IPointerEnterHandler,
                                    public platform::IPointerExitHandler {
public:
    platform::Image* Icon = nullptr;
    platform::Image* Plus = nullptr;
    std::shared_ptr<ItemConfigAttachment> ConfigLine;
    UIPopDescBox* DescBox = nullptr;

    static void RegisterTemplate();
    void Init(const std::string& id);
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void CloseDescBox();
    void OnDespawned() override;
};
