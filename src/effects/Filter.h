#pragma once
// Picks the units an effect acts on from the units of the selected cells, or tests one unit,
// by the tests of one filter row.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HexCell;
class ItemConfigFilter;
class Player;
class Unit;

class Filter {
public:
    // The row of `id`, or the table's default row for an id it lacks.
    explicit Filter(std::string id);

    std::string ID;
    std::shared_ptr<ItemConfigFilter> ConfigLine;

    // Sub-filters may name each other on modded data; deeper chains are refused.
    static constexpr int MaxSubFilterDepth = 32;

    // The unit when it passes, otherwise none. A sub-filter that accepts the unit makes it pass.
    Unit* FilterUnit(Unit* unit, Unit* self, Player* player, bool isWithSubFilter = false) const;
    // The passing units of one cell, its impassable unit first; none when no unit passes.
    std::optional<std::vector<Unit*>> FilterSingleCell(HexCell* cell, Unit* self, Player* player) const;
    // The passing units of all cells, each once, ordered and cut as the row says.
    std::vector<Unit*> FilterCells(const std::vector<HexCell*>& cells, Unit* self, Player* player) const;

    static bool CheckSingleUnit(const std::string& id, Unit* unit, Unit* self, Player* player);

private:
    bool PassesTests(Unit* unit, Unit* self, Player* player) const;
};
