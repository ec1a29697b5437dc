#pragma once
// One entry of the awake-event list (template "ItemAwakeEvent"): the tech's name; a click tells
// what it does, pointing at it shows its description beside the list.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform
class ItemConfigTech;
class UIPopDescBox;

class ItemAwakeEvent : public BaseUI {
public:
    platform::Label* Name = nullptr;
    std::shared_ptr<ItemConfigTech> ConfigLine;
    UIPopDescBox* DescBox = nullptr;

    void Init(const std::string& id);
    void OnClick();
    void OnPointerEnter();
    void OnPointerExit();

    void OnDespawned() override;
    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
    void OnDisable() override;
};
