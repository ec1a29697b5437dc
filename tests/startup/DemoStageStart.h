#pragma once
// Starts the shipped game in-process on the demo stage, as its command line
// "--stage main_stage_demo" on the shipped data does.
#include <string>

#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"

namespace startup_test {

inline void StartDemoStage() {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
}

}  // namespace startup_test
