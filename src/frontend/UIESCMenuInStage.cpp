/*
 * Builds the battle pause menu's six buttons and carries out what they ask for. Back, items and
 * options go straight to the pause panel, while restart, main menu and quit first pass through a
 * confirming question. Restart and main menu then run as two steps of a screen transition: the
 * first hides the pause panel, the second sets up what comes next. Each step receives a
 * continuation and has to run it on every path, or the transition stays where it is.
 */
#include "frontend/UIESCMenuInStage.h"

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "core/Logger.h"
#include "data/MyFloat.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"

namespace {
// The stage being played: the run's record of it, or the stage row itself when no run is kept
// (a stage started on its own).
std::vector<std::string> StageBeingPlayed() {
    // The run's record wins over the stage row and can hold several ids. With neither, the list is
    // empty, which RestartStage treats as a stage that cannot be started.
    if (SaveData::Data && !SaveData::Data->StageIDsEntered.empty()) return SaveData::Data->StageIDsEntered;
    if (auto row = StageManager::Instance().ConfigLine) return {row->ID};
    return {};
}
}  // namespace

UIESCMenuInStage* UIESCMenuInStage::Build(platform::Transform* parent) {
    auto* go = platform::GameObject::Create("MenuInStage", parent);
    platform::RectTransform::GetOrAdd(go);
    auto* menu = go->AddComponent<UIESCMenuInStage>();
    platform::Transform* t = go->transform();
    menu->BtnBack = UIPanelESC::MenuButton("BtnBack", t, 0);
    menu->BtnRestart = UIPanelESC::MenuButton("BtnRestart", t, 1);
    menu->BtnOption = UIPanelESC::MenuButton("BtnOption", t, 2);
    menu->BtnItems = UIPanelESC::MenuButton("BtnItems", t, 3);
    menu->BtnMainMenu = UIPanelESC::MenuButton("BtnMainMenu", t, 4);
    menu->BtnQuit = UIPanelESC::MenuButton("BtnQuit", t, 5);
    // Looks the panel up at click time instead of keeping a pointer, so a click does nothing when
    // there is no panel.
    menu->BtnBack->onClick.AddListener([] {
        if (UIPanelESC* pause = UIPanelESC::Get()) pause->Hide();
    });
    menu->BtnItems->onClick.AddListener([] { UIPanelESC::ShowItems(); });
    menu->BtnOption->onClick.AddListener([] { UIPanelESC::ShowOptions(); });
    // These listeners hold the raw menu pointer; the buttons are built under the menu's own
    // object.
    menu->BtnRestart->onClick.AddListener([menu] { menu->OnClickRestart(); });
    menu->BtnMainMenu->onClick.AddListener([menu] { menu->OnClickMainMenu(); });
    menu->BtnQuit->onClick.AddListener([menu] { menu->OnClickQuit(); });
    // The buttons are made from a name and a number only, so their captions come from this call.
    // Run it again after a language change.
    menu->RefreshTexts();
    return menu;
}

void UIESCMenuInStage::RefreshTexts() {
    UIPanelESC::SetButtonText(BtnBack, "Menu|Back");
    UIPanelESC::SetButtonText(BtnRestart, "Menu|Pause_Restart");
    UIPanelESC::SetButtonText(BtnOption, "Menu|Pause_Options");
    UIPanelESC::SetButtonText(BtnItems, "Menu|Pause_Items");
    UIPanelESC::SetButtonText(BtnMainMenu, "Menu|Main_Menu");
    UIPanelESC::SetButtonText(BtnQuit, "Menu|Quit_Game");
}

void UIESCMenuInStage::OnClickRestart() {
    // The step is static and captures nothing, so the answer does not depend on this menu
    // component still existing.
    UIPanelESC::AskThen("Menu|Are_You_Sure_To_Restart", [] { RestartStage(); });
}

void UIESCMenuInStage::OnClickMainMenu() {
    UIPanelESC::AskThen("Menu|Are_You_Sure_To_Back_To_Main_Menu", [] { BackToMainMenu(); });
}

void UIESCMenuInStage::OnClickQuit() {
    UIPanelESC::AskThen("Menu|Are_You_Sure_To_Quit_Game", [] {
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    });
}

void UIESCMenuInStage::RestartStage() {
    // Read before the transition starts and copied into the second step, so the restart uses the
    // ids as they were at the click, whatever happens to the record meanwhile.
    const std::vector<std::string> ids = StageBeingPlayed();
    UIManager::Instance().StartTransition(
        ConfigStage::GetStageName(ids),
        [](UIManager::Action next) {
            if (UIPanelESC* pause = UIPanelESC::Get()) pause->Hide();
            if (next) next();
        },
        [ids](UIManager::Action next) {
            // A stage that cannot be set up again reports no start: the battle stays as it was and
            // the transition must still lift.
            bool isHybrid = false;
            auto stage = ids.empty() ? nullptr : ConfigStage::GetStage(ids, isHybrid);
            if (!stage || !BattleManager::CheckCanSetUp(*stage)) {
                Logger::LogError("The stage cannot be started again; the battle goes on as it was");
                if (next) next();
                return;
            }
            // The continuation goes on as the start callback, so the transition moves on when
            // StartStage reports back, not merely when the call returns.
            StageManager::Instance().StartStage(ids, [next] {
                if (next) next();
            });
        });
}

void UIESCMenuInStage::BackToMainMenu() {
    // The run is not saved on this path: its file keeps the last save point.
    UIManager::Instance().StartTransition(
        "",
        [](UIManager::Action next) {
            if (UIPanelESC* pause = UIPanelESC::Get()) pause->Hide();
            // The stage ends in the first step, before the second clears the strategy and shows
            // the main menu.
            StageManager::Instance().EndStage(false);
            BattleManager::Instance().SLTimeTimer =
                ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::SLCheckTime);
            if (next) next();
        },
        [](UIManager::Action next) {
            StrategyManager::Instance().ClearStrategy(true);
            UIManager::Instance().ShowMainMenu();
            if (next) next();
        },
        true);
}
