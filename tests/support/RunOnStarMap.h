#pragma once
// Waits for the shipped game's main menu, and puts the game waiting there into a new run on the
// star map of an ordinary galaxy (not the tutorial one, where leaving the map saves nothing), as a
// new game's role confirmation begins one.
#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/UiDriver.h"
#include "ui/UIManager.h"

namespace testing_support {

inline std::string OrdinaryGalaxy() {
    const std::string guide = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::GuideGalaxy);
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetAllItems())
        if (row && id != "default" && id != guide) return id;
    return {};
}

// Starts the shipped game in English (or the language named) and waits until its main menu shows
// over a loaded profile and the studio show has played. GAME_SOURCE_DIR is the source tree of the
// test program.
inline bool StartShippedGameAtMainMenu(UiDriver& ui, const std::string& language = "en_US") {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "-lang-" + language});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    return ui.WaitUntil(
               [] {
                   platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
                   return menu && menu->IsVisible() && UserData::Data;
               },
               "the main menu") &&
           ui.WaitUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, "the studio show", 900);
}

// True once the run's star map takes input; the first ordinary galaxy unless one is named.
inline bool StartRunOnStarMap(UiDriver& ui, std::string galaxy = {}) {
    if (galaxy.empty()) galaxy = OrdinaryGalaxy();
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
