#pragma once
// The GM overlay and the content-preset sub-menu built in code.
namespace platform {
class Button;
class Transform;
}  // namespace platform
class PanelGM;
class UISavesLevelMenu;

class GMScreens {
public:
    // A full-screen overlay "PanelGM", hidden, with its twenty buttons.
    static PanelGM* BuildPanelGM(platform::Transform* parent);
    // "UISavesLevelMenu" with its five buttons, hidden.
    static UISavesLevelMenu* BuildSavesLevelMenu(platform::Transform* parent);
};
