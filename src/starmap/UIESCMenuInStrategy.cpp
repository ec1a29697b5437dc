/*
 * Builds the star map's five pause buttons and routes their clicks to the pause panel, the save
 * record and the strategy manager. Back, options and items act at once, while main menu and quit
 * do their work in a callback handed to AskThen. Both of these exits write the run through
 * SaveRun, so they share its guide-galaxy exception.
 */
#include "starmap/UIESCMenuInStrategy.h"

#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"

UIESCMenuInStrategy* UIESCMenuInStrategy::Build(platform::Transform* parent) {
    auto* go = platform::GameObject::Create("MenuInStrategy", parent);
    platform::RectTransform::GetOrAdd(go);
    auto* menu = go->AddComponent<UIESCMenuInStrategy>();
    platform::Transform* t = go->transform();
    menu->BtnBack = UIPanelESC::MenuButton("BtnBack", t, 0);
    menu->BtnOption = UIPanelESC::MenuButton("BtnOption", t, 1);
    menu->BtnItems = UIPanelESC::MenuButton("BtnItems", t, 2);
    menu->BtnMainMenu = UIPanelESC::MenuButton("BtnMainMenu", t, 3);
    menu->BtnQuit = UIPanelESC::MenuButton("BtnQuit", t, 4);
    menu->BtnBack->onClick.AddListener([menu] { menu->OnClickBtnBack(); });
    menu->BtnOption->onClick.AddListener([menu] { menu->OnClickBtnOption(); });
    menu->BtnItems->onClick.AddListener([menu] { menu->OnClickBtnItems(); });
    menu->BtnMainMenu->onClick.AddListener([menu] { menu->OnClickBtnMainMenu(); });
    menu->BtnQuit->onClick.AddListener([menu] { menu->OnClickBtnQuit(); });
    // MenuButton was given only a name and a number, so the captions are set here, by a method
    // that can be called again to renew them.
    menu->RefreshTexts();
    return menu;
}

void UIESCMenuInStrategy::RefreshTexts() {
    UIPanelESC::SetButtonText(BtnBack, "Menu|Back");
    UIPanelESC::SetButtonText(BtnOption, "Menu|Pause_Options");
    UIPanelESC::SetButtonText(BtnItems, "Menu|Pause_Items");
    UIPanelESC::SetButtonText(BtnMainMenu, "Menu|Main_Menu");
    UIPanelESC::SetButtonText(BtnQuit, "Menu|Quit_Game");
}

void UIESCMenuInStrategy::OnClickBtnBack() {
    if (UIPanelESC* pause = UIPanelESC::Get()) pause->Hide();
}

void UIESCMenuInStrategy::OnClickBtnOption() {
    UIPanelESC::ShowOptions();
}

void UIESCMenuInStrategy::OnClickBtnItems() {
    UIPanelESC::ShowItems();
}

void UIESCMenuInStrategy::SaveRun() {
    // The return comes before the sync as well, so in the guide galaxy neither the record in
    // memory nor the one on disk is touched.
    if (StrategyManager::Instance().IsInGuideGalaxy()) return;
    // The sync must come first: Save would otherwise write the record without the latest state of
    // the map.
    SaveData::SyncFrom(1);
    SaveData::Save();
}

void UIESCMenuInStrategy::OnClickBtnMainMenu() {
    UIPanelESC::AskThen("Menu|Are_You_Sure_To_Back_To_Main_Menu", [] {
        UIManager::Instance().StartTransition(
            "",
            [](UIManager::Action next) {
                if (UIPanelESC* pause = UIPanelESC::Get()) pause->Hide();
                // Saved in this step because the next one clears the strategy, and a sync after
                // that would work on a cleared map.
                SaveRun();
                // Each step passes control on through next once its own work is done; next may be
                // empty, so it is tested.
                if (next) next();
            },
            [](UIManager::Action next) {
                StrategyManager::Instance().ClearStrategy(true);
                UIManager::Instance().ShowMainMenu();
                if (next) next();
            },
            true);
    });
}

void UIESCMenuInStrategy::OnClickBtnQuit() {
    UIPanelESC::AskThen("Menu|Are_You_Sure_To_Quit_Game", [] {
        // The run is written before QuitGame, since nothing here runs after it.
        SaveRun();
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    });
}
