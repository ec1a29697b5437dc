#pragma once
// Battlefields of the shipped normal cell for the benchmarks: on given coordinates, or around
// (0, 0) ring by ring (every cell within the radius, or only the first `maxCells` of them). The fog is
// cleared over them, as a battle outside the guide galaxy starts, so the human side sees the field.
#include <memory>
#include <vector>

#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/HexLayout.h"

namespace bench {

// The shipped normal cell on each coordinate, in the order given.
inline void BuildShippedCellsAt(const std::vector<platform::hexgrid::AxialCoordinates>& coordinates) {
    auto& cells = CellManager::Instance();
    cells.InitBattleFieldCells();
    cells.AllCells = std::make_unique<CellManager::CellMap>();
    auto row = ConfigManager::Instance().GetConfig<ConfigHexCell>()->GetItem(
        ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::NormalHexCell));
    for (auto c : coordinates) {
        auto* t = Factory::Instance().Create("HexCell", cells.Calculator->HexToWorld(c), platform::Quaternion::identity(),
                                             cells.HexGrid->transform());
        auto* cell = t->gameObject()->GetComponent<HexCell>();
        cell->Coordinates = c;
        cell->Init(row, false);
        cells.AllCells->Set(c, cell);
    }
    FogOfWarManager::Instance().FillFog(nullptr);
    FogOfWarManager::Instance().ClearAllFog();
}

inline void BuildShippedCells(int radius, int maxCells = -1) {
    std::vector<platform::hexgrid::AxialCoordinates> coordinates = platform::hexgrid::Range({0, 0}, radius);
    if (maxCells >= 0 && static_cast<size_t>(maxCells) < coordinates.size())
        coordinates.resize(static_cast<size_t>(maxCells));
    BuildShippedCellsAt(coordinates);
}

}  // namespace bench
