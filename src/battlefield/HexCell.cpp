#include "battlefield/HexCell.h"

// No fog of war exists yet, so every cell is in view.
bool HexCell::IsCoveredByFog(Player*) const {
    return false;
}
