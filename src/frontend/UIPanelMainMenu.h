#pragma once
// The title screen and main menu. Showing it sets the game status MainMenu and arranges the layers
// for the menu; the start of its hiding sets Play.
#include "ui/UIPanelBase.h"

class UIPanelMainMenu : public UIPanelBase<UIPanelMainMenu> {
public:
    void OnShowViewStart() override;
    void OnHideViewStart() override;

protected:
    void BuildUI() override;
};
