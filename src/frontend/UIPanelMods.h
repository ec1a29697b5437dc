#pragma once
// The main menu's mod browser: the mods the mod service loaded or left unloaded, filtered by origin
// (all, local folder, workshop), with the selected mod's icon, name, description and state, and
// the workshop's upload and update buttons where that service is available.
#include "ui/UIPanelBase.h"

class Mod;
class UIItemModTab;
namespace platform {
class Image;
class Label;
class Toggle;
class ToggleGroup;
class Transform;
class UIViewButton;
}  // namespace platform

class UIPanelMods : public UIPanelBase<UIPanelMods> {
public:
    platform::Toggle* FilterAll = nullptr;
    platform::Toggle* FilterLocal = nullptr;
    platform::Toggle* FilterSub = nullptr;
    platform::Toggle* ActiveModsTab = nullptr;
    platform::Toggle* DisactiveModsTab = nullptr;
    platform::Toggle* DeprecatedModsTab = nullptr;
    platform::Transform* Content = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::UIViewButton* BtnUpload = nullptr;
    platform::UIViewButton* BtnUpdate = nullptr;
    bool IsFirstOpen = true;
    Mod* CurrentSelectingMod = nullptr;

    bool Show() override;
    void RefreshItems();
    void ClearItems();
    void OnSelectMod(Mod* mod);
    void OnClickBtnUpload();
    void OnClickBtnUpdate();

protected:
    void BuildUI() override;
    void OnDestroy() override;

private:
    void RefreshTexts();
    platform::ToggleGroup* m_contentGroup = nullptr;
    platform::Label* m_title = nullptr;
};
