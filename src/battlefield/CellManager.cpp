#include "battlefield/CellManager.h"

void CellManager::Update() {}

HexCell* CellManager::GetCellByWorldPos(float, float, float) {
    return nullptr;
}
