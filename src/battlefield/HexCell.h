#pragma once
// A battlefield cell: a pooled scene object.
#include "core/BaseGO.h"

class Player;

class HexCell : public BaseGO<HexCell> {
public:
    // Whether fog of war hides the cell from the side.
    bool IsCoveredByFog(Player* player) const;
    // The right-button release on the cell, passed on by the mouse state when no cancel is pending.
    virtual void OnMouseRightButtonUpCell() {}
};
