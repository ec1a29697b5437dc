#pragma once
// One rung of the difficulty ladder: its row, whether it is locked, whether it was finished, and the
// marker under the chosen rung. A click on a locked rung only tells how to open it.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigDifficulty;
namespace platform {
class GameObject;
class Image;
class Label;
class Toggle;
}  // namespace platform

class UIItemDifficulty : public BaseUI {
public:
    platform::Toggle* Toggle = nullptr;
    platform::Label* Name = nullptr;
    platform::Image* Lock = nullptr;
    platform::Label* Desc = nullptr;
    platform::Image* Clear = nullptr;
    platform::Image* Triangle = nullptr;
    std::shared_ptr<ItemConfigDifficulty> ConfigLine;
    bool IsLocked = true;

    void Init(const std::string& id, bool isLock);
    void Select(bool isSelect);
    // Bound to the object's click relay, so it also hears clicks on a rung that cannot be toggled.
    void OnClick();
    void OnValueChanged(bool isOn);

    void OnSpawned() override;

    // The pool object "UIItemDifficulty".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

protected:
    void Awake() override;
};
