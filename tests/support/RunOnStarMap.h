#pragma once
// Puts the shipped game, waiting on its main menu, into a new run on the star map of an ordinary
// galaxy (not the tutorial one, where leaving the map saves nothing), as a new game's role
// confirmation begins one.
#include <string>

#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "save/SaveData.h"
#include "support/UiDriver.h"

namespace testing_support {

inline std::string OrdinaryGalaxy() {
    const std::string guide = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::GuideGalaxy);
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetAllItems())
        if (row && id != "default" && id != guide) return id;
    return {};
}

// True once the run's star map takes input.
inline bool StartRunOnStarMap(UiDriver& ui) {
    const std::string galaxy = OrdinaryGalaxy();
    if (galaxy.empty()) return false;
    bool ready = false;
    SaveData::Create({UIPanelMainMenu::DefaultProfession()}, "", "", "", [&] {
        SaveData::Data->GalaxyID = galaxy;
        StrategyManager::Instance().InitStrategy(true, [&] {
            if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->Hide();
            ready = true;
        }, false, true, galaxy);
    });
    return ui.WaitUntil([&] { return ready && StrategyManager::Instance().IsInStrategy(); }, "the star map") &&
           ui.WaitUntil([] { return UIPanelESC::Blocks == 0; }, "the star map to take input");
}

}  // namespace testing_support
