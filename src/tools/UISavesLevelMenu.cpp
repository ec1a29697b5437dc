/*
 * Each preset button leads to Ask, and only a confirmed question reaches UnlockProgress, which
 * rebuilds the profile and then has the main menu close this sub-menu and refresh. The close
 * button only hides the sub-menu, as nothing has changed.
 */
#include "tools/UISavesLevelMenu.h"

#include "campaign/ItemManager.h"
#include "data/TranslatedString.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/widgets/Button.h"
#include "rewards/UIPanelItems.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "tools/PanelGM.h"
#include "ui/UIManager.h"

void UISavesLevelMenu::Awake() {
    if (auto* b = BtnClose.Get()) b->onClick.AddListener([this] { OnClickBtnClose(); });
    platform::Button* presets[] = {Btn0.Get(), Btn30.Get(), Btn70.Get(), Btn100.Get()};
    // The index is captured by value, so each button keeps its own number after the loop ends.
    for (int i = 0; i < 4; ++i)
        if (presets[i]) presets[i]->onClick.AddListener([this, i] { Ask(i); });
}

void UISavesLevelMenu::Ask(int index) {
    static const char* const questions[] = {
        "Menu|Preset_Start_Over_Question",
        "Menu|Preset_Unlock_30_Question",
        "Menu|Preset_Unlock_70_Question",
        "Menu|Preset_Unlock_100_Question",
    };
    // The range check guards the questions array, which has four entries.
    if (index < 0 || index > 3) return;
    UIManager::Instance().PopQuestion("", TranslatedString::Get(questions[index])->ToString(), "", TranslatedString::Get("Menu|Sure")->ToString(),
                                      [this, index] { UnlockProgress(index); });
}

// The order matters: both saves are deleted before the new profile is made, and the preset must
// come after that to fill the new profile. Index 0 matches no preset, so it gets only the initial
// items, which every choice receives.
void UISavesLevelMenu::UnlockProgress(int index) {
    SaveData::Delete();
    UserData::Delete();
    UserData::LoadOrCreate("TestPlayer");
    if (index == 3) PanelGM::Preset100();
    if (index == 2) PanelGM::Preset70();
    if (index == 1) PanelGM::Preset30();
    ItemManager::Instance().AcquireInitItems();
    // The codex lists the new profile's chrono weapons.
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->RefreshCertainTab("ChronoWeapon");
    if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->HideSavesLevelMenu();
}

void UISavesLevelMenu::OnClickBtnClose() {
    if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->ShowMainMenu();
}
