#pragma once
// The owner of all battlefield cells.
#include "core/Singleton.h"

class HexCell;

class CellManager : public Singleton<CellManager> {
public:
    void Update();
    // The cell whose hex holds the world position; none while there is no grid.
    HexCell* GetCellByWorldPos(float x, float y, float z);

private:
    friend class Singleton<CellManager>;
    CellManager() = default;
};
