#pragma once
// A small pooled icon with its name, "UIItemIconNameBox", whose button raises its own click event.
#include <string>

#include "platform/widgets/UIEvent.h"
#include "ui/BaseUI.h"

namespace platform {
class Button;
class Image;
class Label;
class Transform;
}  // namespace platform

class UIItemIconNameBox : public BaseUI {
public:
    static constexpr const char* PrefabName = "UIItemIconNameBox";

    platform::Button* Btn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Text = nullptr;
    platform::UIEvent<> EventOnClick;

    static void RegisterTemplate();
    static UIItemIconNameBox* CreateIn(platform::Transform* parent);

    // `icon` is a sprite path; empty shows none.
    void Init(const std::string& icon, const std::string& name);

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
