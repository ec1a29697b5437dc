#pragma once
// One choice of an event or a conversation: icon, title and text of a choice row (or a plain text),
// enabled by the row's condition; clicking it reports the choice.
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace platform
class ItemConfigEventSelection;

class UIItemEventSelect : public platform::Component {
public:
    platform::Button* Btn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    std::shared_ptr<ItemConfigEventSelection> ConfigLine;

    // Follows the row's chance to become another row, then fills the item.
    void Init(const std::string& id);
    // Dispatches the event panel's choice event.
    virtual void OnClick();

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
