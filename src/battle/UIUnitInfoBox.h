#pragma once
// One buff box of the column beside a unit: icon, name and explanation. Pooled as "UnitInfoBox".
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "ui/BaseUI.h"

class ItemConfigBuff;
class Unit;
namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIUnitInfoBox : public BaseUI {
public:
    // Buff texts may read the stacks of the box ("[Ref:StacksCount]").
    REFLECTED(UIUnitInfoBox);

    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    int StacksCount = 0;
    std::shared_ptr<ItemConfigBuff> ConfigLine;

    void Init(const std::string& id, Unit* owner);
    void Refresh();

    static void BuildTemplate(platform::GameObject& go);
};
