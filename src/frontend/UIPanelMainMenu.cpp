#include "frontend/UIPanelMainMenu.h"

#include "core/WorldManager.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

void UIPanelMainMenu::BuildUI() {
    platform::UIFactory::CreateLabel("Title", transform(), "", 48, {800, 80});
    auto* quit = platform::UIViewButton::Create("General", "BtnQuit", transform(), "Quit");
    quit->onClick.AddListener([] { WorldManager::Instance().QuitGame(); });
}

void UIPanelMainMenu::OnShowViewStart() {
    UIPanelBase<UIPanelMainMenu>::OnShowViewStart();
    WorldManager::Instance().ChangeGameStatus(EGameStatus::MainMenu);
    UIManager::Instance().SwitchPanels(2);
}

void UIPanelMainMenu::OnHideViewStart() {
    UIPanelBase<UIPanelMainMenu>::OnHideViewStart();
    WorldManager::Instance().ChangeGameStatus(EGameStatus::Play);
}
