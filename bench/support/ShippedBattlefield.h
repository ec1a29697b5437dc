#pragma once
// A fresh world on the shipped data with a main scene, and the battlefields the battle benchmarks
// stand on: a hexagon of shipped normal cells, or a shipped battlefield row.
#include <cstddef>
#include <string>

#include "battlefield/CellManager.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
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

// One shipped battlefield row built as the battle builds it; the number of cells it made.
inline std::size_t BuildShippedField(MainScene* scene, const std::string& row) {
    CellManager::Instance().InitBattleFieldCells();
    platform::Random::InitState(42);
    scene->StartCoroutine(CellManager::Instance().Co_ExpandCells(row, {}, nullptr, nullptr));
    platform::Engine::Get().RunUntil([] { return CellManager::Instance().AllCells != nullptr; }, 600);
    platform::Engine::Get().RunFrames(2);
    return CellManager::Instance().AllCells ? CellManager::Instance().AllCells->size() : 0;
}

// The shipped battlefield with the most cells; `sizes` lists every row with its count.
inline std::string LargestShippedField(MainScene* scene, std::string& sizes) {
    std::string best;
    std::size_t most = 0;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigBattleField>()->GetAllItems()) {
        const std::size_t count = BuildShippedField(scene, id);
        sizes += " " + id + "=" + std::to_string(count);
        if (count > most) {
            most = count;
            best = id;
        }
    }
    return best;
}

}  // namespace bench
