// What the side commands ask of a cell before the cell input gives it.
#include "battlefield/HexCell.h"

void HexCell::OnMouseEnterCell() {}
void HexCell::OnMouseExitCell() {}
