#include "battlefield/FogOfWarManager.h"

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"

void FogOfWarManager::ClearFogAtCoor(platform::hexgrid::AxialCoordinates coor, bool) {
    if (HexCell* cell = CellManager::Instance().GetCell(coor)) cell->IsFogCovering = false;
}

void FogOfWarManager::ClearAllFog() {
    auto& cells = CellManager::Instance();
    if (!cells.AllCells) return;
    for (auto& [c, cell] : *cells.AllCells) ClearFogAtCoor(c, true);
}
