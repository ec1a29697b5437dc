#pragma once
// One base property of the unit detail panel: icon, name and number, and an optional hover box.
// Pooled as "UIItemUnitBaseProperty".
#include <functional>
#include <string>

#include "ui/BaseUI.h"

class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIItemUnitBaseProperty : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Number = nullptr;
    std::string HoveringName;
    std::string HoveringDesc;
    UIPopDescBox* DescBox = nullptr;
    // The panel's own handlers for this row's area, when it has one.
    std::function<void(UIItemUnitBaseProperty*)> OnAreaEnter;
    std::function<void()> OnAreaExit;

    // `icon` is a sprite path; empty for none.
    void Init(const std::string& icon, const std::string& name, const std::string& number,
              const std::string& hoveringName, const std::string& hoveringDesc);

    void OnPointerEnter();
    void OnPointerExit();
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
};
