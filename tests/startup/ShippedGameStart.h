#pragma once
// Starts the shipped game in-process on its title screen, in English, as a player starting it
// would; and tells when a run's star map has taken over from the main menu.
#include <string>

#include "app/GameScenes.h"
#include "campaign/StrategyManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "starmap/StarNodeManager.h"

namespace startup_test {

inline void StartShippedGame() {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
}

inline bool IsOnRunStarMap() {
    return StrategyManager::Instance().IsInStrategy() && StarNodeManager::Instance().GetNodesCount() > 0 &&
           !UIPanelMainMenu::Get()->IsVisible();
}

}  // namespace startup_test
