#pragma once
// A fresh world on the shipped data with a main scene and a hexagon of shipped normal cells, the
// ground the battle benchmarks stand on.
#include <memory>
#include <string>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "platform/hexgrid/HexLayout.h"
#include "presentation/MainScene.h"
#include "units/UnitManager.h"

namespace bench {

inline void SetUpShippedBattlefield(int radius) {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    CellManager::RegisterTemplates();
    UnitManager::RegisterTemplates();
    auto* sceneGo = platform::GameObject::Create("MainScene");
    sceneGo->AddComponent<MainScene>();
    auto& cells = CellManager::Instance();
    cells.InitBattleFieldCells();
    cells.AllCells = std::make_unique<CellManager::CellMap>();
    auto row = ConfigManager::Instance().GetConfig<ConfigHexCell>()->GetItem(
        ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::NormalHexCell));
    for (auto c : platform::hexgrid::Range({0, 0}, radius)) {
        auto* t = Factory::Instance().Create("HexCell", cells.Calculator->HexToWorld(c), platform::Quaternion::identity(),
                                             cells.HexGrid->transform());
        auto* cell = t->gameObject()->GetComponent<HexCell>();
        cell->Coordinates = c;
        cell->Init(row, false);
        cells.AllCells->Set(c, cell);
    }
}

}  // namespace bench
