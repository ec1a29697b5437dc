#pragma once
// One tech presented by the awake-event completion panel (template "UIItemAwakeEventTechArea"):
// a line that says why it is shown, then the tech's icon, name, description and decal.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform
class ItemConfigTech;

class UIItemAwakeEventTechArea : public BaseUI {
public:
    platform::Label* DangerText = nullptr;
    platform::Color BonusTextColor{0.45f, 0.9f, 0.55f, 1};
    platform::Color DangerTextColor{1.0f, 0.42f, 0.36f, 1};
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::Image* Decal = nullptr;
    std::shared_ptr<ItemConfigTech> ConfigLine;

    void Init(const std::string& id, bool isBonusTech);

    static void BuildTemplate(platform::GameObject& go);
};
