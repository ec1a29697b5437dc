#pragma once
// One choice of a galaxy option group (shape, size, age or event density): a toggle in the group's
// toggle group, coloured while chosen, with a hover text. Only a player's change is announced.
#include <string>

#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class UIPopDescBox;
namespace platform {
class GameObject;
class Label;
class Toggle;
class ToggleGroup;
}  // namespace platform

class UIItemDiffGalaOption : public BaseUI, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    platform::Toggle* Toggle = nullptr;
    platform::Label* ToggleText = nullptr;
    platform::Color NormalColor{0.72f, 0.78f, 0.9f, 1};
    platform::Color SelectingColor{1, 0.85f, 0.45f, 1};
    bool IsOK = false;
    std::string HoveringText;
    UIPopDescBox* DescBox = nullptr;

    void Init(const std::string& text, platform::ToggleGroup* group, bool isInitOn, const std::string& hoveringText);
    void Select(bool isSelect);
    void SetToggleGroup(platform::ToggleGroup* group);
    void OnValueChanged(bool value);

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

    void OnSpawned() override;
    void OnDespawned() override;

    // The pool object "UIItemDiffGalaOption".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void HideDescBox();
};
