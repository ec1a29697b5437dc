#pragma once
// A battlefield of the shipped normal cell around (0, 0) for the benchmarks, ring by ring: every
// cell within the radius, or only the first `maxCells` of them.
#include <memory>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/HexLayout.h"

namespace bench {

inline void BuildShippedCells(int radius, int maxCells = -1) {
    auto& cells = CellManager::Instance();
    cells.InitBattleFieldCells();
    cells.AllCells = std::make_unique<CellManager::CellMap>();
    auto row = ConfigManager::Instance().GetConfig<ConfigHexCell>()->GetItem(
        ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::NormalHexCell));
    int made = 0;
    for (auto c : platform::hexgrid::Range({0, 0}, radius)) {
        if (maxCells >= 0 && made++ == maxCells) break;
        auto* t = Factory::Instance().Create("HexCell", cells.Calculator->HexToWorld(c), platform::Quaternion::identity(),
                                             cells.HexGrid->transform());
        auto* cell = t->gameObject()->GetComponent<HexCell>();
        cell->Coordinates = c;
        cell->Init(row, false);
        cells.AllCells->Set(c, cell);
    }
}

}  // namespace bench
