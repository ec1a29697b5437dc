#pragma once
// The owner of all battlefield cells.
#include "core/Singleton.h"

class HexCell;

class CellManager : public Singleton<CellManager> {
public:
    // Set-up step, run by the battle manager's; there is nothing to prepare before a battlefield.
    void Awake() {}
    void Update();
    // The cell whose hex holds the world position; none while there is no grid.
    HexCell* GetCellByWorldPos(float x, float y, float z);

private:
    friend class Singleton<CellManager>;
    CellManager() = default;
};
