#include "frontend/UIPanelMainMenu.h"

#include "battle/PlayerManager.h"
#include "core/AppRoot.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

void UIPanelMainMenu::BuildUI() {
    platform::UIFactory::CreateLabel("Title", transform(), "", 48, {800, 80});
    auto* quit = platform::UIViewButton::Create("General", "BtnQuit", transform(), "Quit");
    quit->onClick.AddListener([] {
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    });
}

void UIPanelMainMenu::OnShowViewStart() {
    // Not the base hook: the title screen is never on the cancel stack, so escape cannot close it and
    // leave an empty screen; it opens the pause panel instead.
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::MainMenu);
    UIManager::Instance().SwitchPanels(2);
    // Every side exists before a run starts.
    PlayerManager::Instance().PrecreatePlayers();
}

void UIPanelMainMenu::OnHideViewStart() {
    UIPanelBase<UIPanelMainMenu>::OnHideViewStart();
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::Play);
}
