/*
 * Gathers the units in a list of cells that pass FilterUnit, skipping null cells and cells whose
 * AllUnits gives no list.
 */
#include <memory>
#include <vector>

#include "battlefield/HexCell.h"
#include "effects/Filter.h"
#include "units/Unit.h"

std::vector<Unit*> Filter::FilterCells(const std::vector<HexCell*>& cells, Unit* self, Player* player) const {
    std::vector<Unit*> out;
    for (HexCell* cell : cells) {
        if (!cell) continue;
        auto units = cell->AllUnits();
        if (!units) continue;
        for (Unit* unit : *units)
            if (FilterUnit(unit, self, player)) out.push_back(unit);
    }
    return out;
}
