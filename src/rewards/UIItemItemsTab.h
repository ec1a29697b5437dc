#pragma once
// A tab button of the codex "UIItemItemsTab": a toggle of its parent's group naming one tab kind
// (an item type or one of the codex's own kinds). Clicking it, or selecting it, asks the codex to
// fill its list for that kind.
#include <string>

#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
class Label;
class Toggle;
class Transform;
}  // namespace platform

class UIItemItemsTab : public BaseUI, public platform::IPointerClickHandler {
public:
    static constexpr const char* PrefabName = "UIItemItemsTab";

    platform::Toggle* Toggle = nullptr;
    platform::Label* Name = nullptr;
    platform::Image* Line = nullptr;
    platform::Color SelectedColor{0.3f, 0.55f, 0.85f, 1};
    platform::Color NotSelectedColor{0.16f, 0.2f, 0.28f, 1};
    std::string ItemType;

    static void RegisterTemplate();
    static UIItemItemsTab* CreateIn(platform::Transform* parent);

    void Init(const std::string& itemType, const std::string& typeName);
    // Sets the toggle when it differs; selecting also asks for the tab's list, as a click does.
    void Select(bool isSelect);

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnSpawned() override;
    void OnDespawned() override;

private:
    void Refresh(bool isOn);
    void Clear();
};
