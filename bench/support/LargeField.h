#pragma once
// A battlefield row larger than any shipped one, built into the loaded table: a hexagon of radius 7
// (169 cells) with a pylon and a baseline row at each end and four tactical locations, on the
// shipped cells; and 20 units a side placed on it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "platform/hexgrid/HexLayout.h"

namespace bench {

constexpr int kLargeFieldRadius = 7;
constexpr int kLargeFieldUnitsPerSide = 20;

inline std::string AddLargeFieldRow() {
    const std::string id = "bench_large_field";
    auto* table = ConfigManager::Instance().GetConfig<ConfigBattleField>();
    if (table->IsIDExist(id)) return id;
    auto shipped = table->GetItem("main_battlefield_demo_fixed");
    auto row = std::make_shared<ItemConfigBattleField>();
    row->ID = id;
    row->HexCell = shipped->HexCell;
    row->BaseLineHexCell = shipped->BaseLineHexCell;
    // The fixed row's settings; only the cells differ.
    row->RandomTacticalLocationCount = shipped->RandomTacticalLocationCount;
    row->IsTacticalLocaltionCreatedInPlayerBaseline = shipped->IsTacticalLocaltionCreatedInPlayerBaseline;
    row->IsTacticalLocaltionCreatedInOpponentBaseline = shipped->IsTacticalLocaltionCreatedInOpponentBaseline;
    row->IsTacticalLocaltionCreatedInPlayerPylon = shipped->IsTacticalLocaltionCreatedInPlayerPylon;
    row->IsTacticalLocaltionCreatedInOpponentPylon = shipped->IsTacticalLocaltionCreatedInOpponentPylon;
    row->RandomMiracleCount = shipped->RandomMiracleCount;
    row->IsCreatMiracleIgnoringPathBlock = shipped->IsCreatMiracleIgnoringPathBlock;
    row->IsMiracleCreatedInPlayerBaseline = shipped->IsMiracleCreatedInPlayerBaseline;
    row->IsMiracleCreatedInOpponentBaseline = shipped->IsMiracleCreatedInOpponentBaseline;
    row->Rotation = shipped->Rotation;
    const int r = kLargeFieldRadius;
    auto at = [](int q, int s) { return platform::Vector2(static_cast<float>(q), static_cast<float>(s)); };
    row->Coordinates.clear();
    row->PlayerBaselineCoordinates.clear();
    row->OpponentBaselineCoordinates.clear();
    for (auto c : platform::hexgrid::Range({0, 0}, r)) {
        row->Coordinates.push_back(at(c.X, c.Y));
        if (c.Y == -r) row->PlayerBaselineCoordinates.push_back(at(c.X, c.Y));
        if (c.Y == r) row->OpponentBaselineCoordinates.push_back(at(c.X, c.Y));
    }
    row->PlayerPylonCoordinates = {at(0, -r)};
    row->OpponentPylonCoordinates = {at(0, r)};
    row->TacticalLocationCoordinates = {at(-3, 0), at(3, 0), at(0, -3), at(0, 3)};
    table->AddItemConfig(id, row);
    return id;
}

}  // namespace bench
