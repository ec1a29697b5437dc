#pragma once
// The title screen and main menu. Showing it sets the game status MainMenu and arranges the layers
// for the menu; the start of its hiding sets Play.
#include <functional>

#include "ui/UIPanelBase.h"

namespace platform {
class UIViewButton;
}

class UIPanelMainMenu : public UIPanelBase<UIPanelMainMenu> {
public:
    // Goes on with the saved run; inside the save-and-load window that counts one reload.
    platform::UIViewButton* BtnContinue = nullptr;
    void Continue();
    // The end of Continue's transition: loads the run, sets the star map up, counts the reload.
    void LoadRun(bool isReload, std::function<void()> next);
    void Refresh();

    void OnShowViewStart() override;
    void OnHideViewStart() override;

protected:
    void BuildUI() override;
};
