#pragma once
// One level row "UIItemItemLevel" of the codex's detail column: the level number and the texts of
// that level's effects, or a lock while the item has not reached it.
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class Image;
class Label;
class Transform;
}  // namespace platform

class UIItemItemLevel : public BaseUI {
public:
    static constexpr const char* PrefabName = "UIItemItemLevel";

    platform::Label* Number = nullptr;
    platform::Label* Text = nullptr;
    platform::Image* BG = nullptr;
    platform::Image* Lock = nullptr;

    static void RegisterTemplate();
    static UIItemItemLevel* CreateIn(platform::Transform* parent);

    void Init(int lv, const std::string& desc);
    void SetLock(bool isLock);
    void Select(bool isSelect);
};
