#include "frontend/UIPanelMainMenu.h"

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "save/SaveData.h"
#include "core/AppRoot.h"
#include "data/TranslatedString.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

void UIPanelMainMenu::BuildUI() {
    platform::UIFactory::CreateLabel("Title", transform(), "", 48, {800, 80});
    BtnContinue = platform::UIViewButton::Create("General", "BtnContinue", transform(), "Continue");
    BtnContinue->onClick.AddListener([this] { Continue(); });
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
    // The title screen's own buttons in the language chosen now.
    BtnContinue->SetText(TranslatedString::Get("Menu|Continue_Game")->ToString());
    if (platform::Transform* quit = transform()->Find("BtnQuit"))
        if (auto* button = quit->gameObject()->GetComponent<platform::UIViewButton>())
            button->SetText(TranslatedString::Get("Menu|Quit_Game")->ToString());
    Refresh();
    // Every side exists before a run starts.
    PlayerManager::Instance().PrecreatePlayers();
}

void UIPanelMainMenu::OnHideViewStart() {
    UIPanelBase<UIPanelMainMenu>::OnHideViewStart();
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::Play);
}

void UIPanelMainMenu::Refresh() {
    if (BtnContinue) BtnContinue->SetInteractable(SaveData::IsSaveFileExist());
}

void UIPanelMainMenu::Continue() {
    // The window is read at the click: the transition and the load take their own time.
    const bool isReload = BattleManager::Instance().IsInSLTime();
    UIManager::Instance().StartTransition(
        "",
        [](UIManager::Action next) {
            if (next) next();
        },
        [this, isReload](UIManager::Action next) { LoadRun(isReload, std::move(next)); }, true);
}

void UIPanelMainMenu::LoadRun(bool isReload, std::function<void()> next) {
    SaveData::Load([this, isReload, next](bool isLoaded) {
        if (!isLoaded || !SaveData::Data) {
            if (next) next();
            return;
        }
        StrategyManager::Instance().InitStrategy(false, false, true, SaveData::Data->GalaxyID, [this, isReload, next] {
            if (isReload && SaveData::Data) ++SaveData::Data->SLCount;
            Hide();
            if (next) next();
        });
    });
}
