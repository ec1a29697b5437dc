#include "battlefield/HexCell.h"

// Answered by the cell input; until then every cell takes the card.
bool HexCell::IsCanPlayCardAtThisCell() const { return true; }
