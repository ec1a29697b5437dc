#pragma once
// Starts the shipped game in-process on the demo stage, as its command line
// "--stage main_stage_demo" on the shipped data does.
#include <string>

#include "app/GameScenes.h"
#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"

namespace startup_test {

inline void StartDemoStage() {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
}

// The human side holds the current phase of the round.
inline bool IsHumanPhase() {
    auto& turns = TurnManager::Instance();
    Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
    return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
}

}  // namespace startup_test
