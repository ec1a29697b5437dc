#pragma once
// One optional modifier of a new game: its row, the switch, and whether it is on. A modifier whose
// emblem the player lacks stays off and cannot be switched.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigDifficulty;
namespace platform {
class GameObject;
class Label;
class Toggle;
}  // namespace platform

class UIItemOptionDifficulty : public BaseUI {
public:
    platform::Toggle* Toggle = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::Label* State = nullptr;
    std::shared_ptr<ItemConfigDifficulty> ConfigLine;

    void Init(const std::string& id, bool isOn);
    void RefreshState(bool value);
    void OnValueChanged(bool value);

    void OnDespawned() override;

    // The pool object "UIItemOptionDifficulty".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

protected:
    void Awake() override;
};
