#pragma once
// Colours a tab toggle of the mods panel: the chosen tab takes its selected colour and loses the
// line under it.
#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

namespace platform {
class Image;
class Toggle;
class Transform;
}  // namespace platform

class UIItemModTab : public BaseUI {
public:
    platform::Toggle* Toggle = nullptr;
    platform::Image* Line = nullptr;
    platform::Color SelectedColor{0.3f, 0.55f, 0.85f, 1};
    platform::Color NotSelectedColor{0.16f, 0.2f, 0.28f, 1};

    // A tab "name" with its label under `parent`.
    static UIItemModTab* Build(const char* name, platform::Transform* parent, platform::Vector2 pos,
                               platform::Vector2 size);
    void Select(bool isSelect);
    // Shows the state of the toggle.
    void Refresh(bool isOn);
};
