// What the content-preset menu asks of the main menu: close the sub-menu and show the menu again.
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/GameObject.h"
#include "tools/UISavesLevelMenu.h"

void UIPanelMainMenu::ShowMainMenu() {
    if (auto* menu = gameObject()->GetComponentInChildren<UISavesLevelMenu>(true)) menu->gameObject()->SetActive(false);
}

void UIPanelMainMenu::HideSavesLevelMenu() {
    ShowMainMenu();
    Refresh();
}
