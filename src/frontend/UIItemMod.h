#pragma once
// One entry of the mods list: the mod's icon and name on a toggle of the list's group. A click
// tells the panel which mod to show.
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class Mod;
namespace platform {
class Image;
class Label;
class Toggle;
class GameObject;
}  // namespace platform

class UIItemMod : public BaseUI, public platform::IPointerClickHandler {
public:
    static constexpr const char* PrefabName = "UIItemMod";

    platform::Toggle* Toggle = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    Mod* ThisMod = nullptr;

    static void RegisterTemplate();
    void Init(Mod* mod);
    // Sends the selection of this entry's mod.
    void Select();

    void OnSpawned() override { BaseUI::OnSpawned(); }
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    static void Build(platform::GameObject& go);
};
