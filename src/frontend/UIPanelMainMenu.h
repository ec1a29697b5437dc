#pragma once
// The title screen and main menu. Showing it sets the game status MainMenu and arranges the layers
// for the menu; the start of its hiding sets Play.
#include <functional>
#include <string>

#include "ui/UIPanelBase.h"

namespace platform {
class UIViewButton;
}

class UIPanelMainMenu : public UIPanelBase<UIPanelMainMenu> {
public:
    // Starts a new run in the shipped chapter with the first shipped profession and difficulty.
    platform::UIViewButton* BtnNewGame = nullptr;
    void NewGame();
    // The end of New run's transition: makes the run record and puts the player on its star map.
    void CreateRun(std::function<void()> next);
    // Goes on with the saved run; inside the save-and-load window that counts one reload.
    platform::UIViewButton* BtnContinue = nullptr;
    void Continue();
    // The end of Continue's transition: loads the run, sets the star map up, counts the reload. A save
    // that cannot be continued is told on the screen and left on disk.
    void LoadRun(bool isReload, std::function<void()> next);
    void Refresh();
    // The content-preset sub-menu closes and the menu's buttons come back
    // (UIPanelMainMenuCallsFromTools.cpp).
    void ShowMainMenu();
    void HideSavesLevelMenu();

    void OnShowViewStart() override;
    void OnHideViewStart() override;

    // What a new run starts with: the first shipped rows, as role creation's default choice.
    static std::string DefaultProfession();
    static std::string DefaultDifficulty();
    static std::string DefaultGalaxy();

protected:
    void BuildUI() override;
};
