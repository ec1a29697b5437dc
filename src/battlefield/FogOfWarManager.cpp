#include "battlefield/FogOfWarManager.h"

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "platform/hexgrid/AxialCoordinates.h"

void FogOfWarManager::ClearFogInRadius(platform::hexgrid::AxialCoordinates center, int radius, bool isRefresh) {
    Reveals.push_back({center, radius, isRefresh});
}

void FogOfWarManager::ClearFogAtCoor(platform::hexgrid::AxialCoordinates coor, bool) {
    if (HexCell* cell = CellManager::Instance().GetCell(coor)) cell->IsFogCovering = false;
}

void FogOfWarManager::ClearAllFog() {
    auto& cells = CellManager::Instance();
    if (!cells.AllCells) return;
    for (auto& [c, cell] : *cells.AllCells) ClearFogAtCoor(c, true);
}

void FogOfWarManager::RevealAllMap(int radius) {
    MapReveals.push_back(radius);
    ClearAllFog();
}

void FogOfWarManager::FillFog(std::function<void()> callback) {
    auto& cells = CellManager::Instance();
    if (cells.AllCells)
        for (auto& [c, cell] : *cells.AllCells)
            if (cell) cell->IsFogCovering = true;
    if (callback) callback();
}

FogSweeper* FogOfWarManager::GetSweeper(platform::Vector3) const {
    return nullptr;
}
