// What selection asks of a cell before the cell input draws highlights and symbols.
#include "battlefield/HexCell.h"

void HexCell::ShowMoveHighlight(bool) {}
void HexCell::ShowAttackHighlight(bool, float) {}
void HexCell::ShowAttackSymbol(bool, const std::string&) {}
void HexCell::ShowMoveSymbol(bool, const std::string&) {}
bool HexCell::IsCanShowPanelUnitInfo() const {
    return false;
}
void HexCell::OnRefreshSelectedUnitUIProperty(Unit*) {}
void HexCell::ShowCastAreaWithUnitSelected(bool, Player*) {}
