/*
 * Collects the units that pass FilterUnit from a list of cells, testing each cell's ImpassableUnit
 * before its PassableUnits, so results keep that order.
 */
#include "battlefield/HexCell.h"
#include "effects/Filter.h"

std::vector<Unit*> Filter::FilterCells(const std::vector<HexCell*>& cells, Unit* self, Player* side) const {
    std::vector<Unit*> units;
    for (HexCell* cell : cells) {
        if (!cell) continue;
        if (Unit* unit = FilterUnit(cell->ImpassableUnit, self, side)) units.push_back(unit);
        for (Unit* passable : cell->PassableUnits)
            if (Unit* unit = FilterUnit(passable, self, side)) units.push_back(unit);
    }
    return units;
}
