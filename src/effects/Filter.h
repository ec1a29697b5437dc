#pragma once
// Tests units against a filter row. Until the rows' conditions are read, every living unit passes.
#include <memory>
#include <string>
#include <vector>

class HexCell;
class ItemConfigFilter;
class Player;
class Unit;

class Filter {
public:
    explicit Filter(std::string id);

    std::string ID;
    std::shared_ptr<ItemConfigFilter> ConfigLine;

    // The unit when it passes, otherwise none.
    Unit* FilterUnit(Unit* unit, Unit* self, Player* side, bool option = false) const;
    // The passing units of all the cells, in cell order.
    std::vector<Unit*> FilterCells(const std::vector<HexCell*>& cells, Unit* self, Player* player) const;
    static bool CheckSingleUnit(const std::string& id, Unit* unit, Unit* self, Player* side);
};
