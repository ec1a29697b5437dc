#pragma once
// One icon of the main menu's strip of newly unlocked items; a click opens the codex on the item.
#include <string>

#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class UIItemNewItemIcon : public BaseUI, public platform::IPointerClickHandler {
public:
    platform::Image* Icon = nullptr;
    std::string ID;

    void Init(const std::string& id);
    void OnPointerClick(platform::PointerEventData& eventData) override;

    // The pool object "UIItemNewItemIcon".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

protected:
    void OnDespawned() override;
};
