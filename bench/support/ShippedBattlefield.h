#pragma once
// A fresh world on the shipped data with a main scene and a hexagon of shipped normal cells, the
// ground the battle benchmarks stand on.
#include <string>

#include "battlefield/CellManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "presentation/MainScene.h"
#include "support/ShippedCells.h"
#include "units/UnitManager.h"

namespace bench {

// A fresh world on the shipped data with its main scene and no cells yet.
inline MainScene* SetUpShippedWorld() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    CellManager::RegisterTemplates();
    UnitManager::RegisterTemplates();
    auto* sceneGo = platform::GameObject::Create("MainScene");
    // Inactive while the component is added, so it wakes with the object.
    sceneGo->SetActive(false);
    MainScene* scene = sceneGo->AddComponent<MainScene>();
    sceneGo->SetActive(true);
    return scene;
}

// Every cell within the radius, or only the first `maxCells` of them.
inline void SetUpShippedBattlefield(int radius, int maxCells = -1) {
    SetUpShippedWorld();
    BuildShippedCells(radius, maxCells);
}

}  // namespace bench
