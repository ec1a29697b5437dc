#pragma once
// One supply of a supply list ("ItemSupply"): its icon and name, the card or attachment drawn for
// it when the list was built, and a description pop-up while the pointer rests on it.
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class ItemConfigSupply;
class Player;
class UIPopDescBox;
namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class UIItemSupply : public BaseUI, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    platform::Button* Btn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    UIPopDescBox* DescBox = nullptr;
    std::shared_ptr<ItemConfigSupply> ConfigLine;
    std::string RandomCardID;
    bool IsNothing = false;
    std::function<void(UIItemSupply*)> OnClick;
    std::string RandomAttachmentID;

    static void RegisterTemplate();
    void Init(const std::string& id, Player* caster, bool isNothing);
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void HideDescBox();
    void OnDespawned() override;
};
