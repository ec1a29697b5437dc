#pragma once
// One choice of an event or a conversation: icon, title and text of a choice row (or a plain text),
// enabled by the row's condition; clicking it reports the choice.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/UIPopDescBox.h"
#include "ui/BaseUI.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace platform
class ItemConfigEventSelection;

class UIItemEventSelect : public BaseUI,
                          public platform::IPointerEnterHandler,
                          public platform::IPointerExitHandler {
public:
    platform::Button* Btn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    std::shared_ptr<ItemConfigEventSelection> ConfigLine;
    // The description pop-up open while the pointer is over the choice, or none.
    platform::Weak<UIPopDescBox> DescBox;

    // Follows the row's chance to become another row, then fills the item.
    void Init(const std::string& id);
    // The row's pop-up while the pointer is over an enabled choice.
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    // Dispatches the event panel's choice event.
    virtual void OnClick();

protected:
    void Awake() override;
    // Returned to the pool or destroyed: the pop-up closes and the row is let go.
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }
};
