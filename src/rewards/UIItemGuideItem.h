#pragma once
// One guide entry "UIItemGuideItem" of the codex's guide list: the guide's name on a toggle, a lock
// over a guide the player has not unlocked and a "new" tag until it is read.
#include <string>

#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

namespace platform {
class Image;
class Label;
class Toggle;
class Transform;
}  // namespace platform

class UIItemGuideItem : public BaseUI, public platform::IPointerClickHandler {
public:
    static constexpr const char* PrefabName = "UIItemGuideItem";

    platform::Toggle* Toggle = nullptr;
    platform::Label* Name = nullptr;
    platform::Image* Lock = nullptr;
    platform::Image* NewTag = nullptr;
    platform::Color SelectedColor{0.3f, 0.55f, 0.85f, 1};
    platform::Color NotSelectedColor{0.14f, 0.18f, 0.25f, 1};
    std::string ID;

    static void RegisterTemplate();
    static UIItemGuideItem* CreateIn(platform::Transform* parent);

    void Init(const std::string& id);
    void Refresh();
    void SetLock(bool isLock);
    void ShowTagNew(bool isNew);
    void Select(bool isSelect);

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnSpawned() override;
    void OnDespawned() override;

private:
    void Click();
    void Tint(bool isOn);
    void Clear();
};
