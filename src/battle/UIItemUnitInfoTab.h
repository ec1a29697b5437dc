#pragma once
// One tab of the detail panel when several units share a cell; turning it on shows its unit.
// Pooled as "UIItemUnitInfoTab".
#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

class Unit;
namespace platform {
class GameObject;
class Label;
class Toggle;
}  // namespace platform

class UIItemUnitInfoTab : public BaseUI {
public:
    platform::Label* Name = nullptr;
    platform::Toggle* Toggle = nullptr;
    platform::Color OnTextColor{1, 1, 1, 1};
    platform::Color OffTextColor{0.6f, 0.6f, 0.6f, 1};
    bool IsOK = false;
    Unit* ShowingUnit = nullptr;

    void Init(Unit* unit, bool isOn);
    void SetOnColor(bool isOn);
    void OnValueChanged(bool isOn);
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
};
