#pragma once
// Picks the cells an effect acts on around a centre, and keeps two tables shared by every
// selector: each side's cast axis and the extra radius effects give a side per selector row.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

class HexCell;
class ItemConfigSelector;
class Player;
class Unit;

class Selector {
public:
    // Selectors naming selectors deeper than this are refused (modded rows can name each other).
    static constexpr int MaxNestingDepth = 32;

    explicit Selector(std::string id);

    std::string ID;
    std::shared_ptr<ItemConfigSelector> ConfigLine;
    // The cells of the IsInAnotherSelector row, made by the first SelectCells.
    std::unique_ptr<std::vector<HexCell*>> CustomArea;

    // The cells in selection order.
    std::vector<HexCell*> SelectCells(Player* player, HexCell* center, Unit* attacker);
    // Appends a cell that passes every cell test to results.
    bool CheckSingleCell(Player* player, HexCell* cell, std::vector<HexCell*>& results);
    // Without CustomArea, so the IsInAnotherSelector test does not apply.
    static bool CheckCell(const std::string& selectorID, HexCell* cell, Player* player);

    // The stored axis plus 600, modulo 6; 0 for a side never set.
    static int GetPlayerAxis(Player* player);
    static void SetPlayerAxis(Player* player, int axis);
    // About the vertical axis by axis * 60 + 30 degrees.
    static platform::Quaternion GetPlayerAxisRotation(Player* player);

    static void AddExtraRadius(Player* player, const std::string& id, int r);
    static int GetExtraRadius(Player* player, const std::string& id);
    // A side's axis and extra radii go with the side.
    static void RemovePlayerEntries(const Player* player);
    // A new or loaded run starts with no axis and no extra radius.
    static void ClearPlayerTables();

private:
    // Every cell test of the row, whatever the cells taken so far.
    bool PassesCellTests(Player* player, HexCell* cell) const;
    std::vector<HexCell*> SelectCellsFromSingleCenter(Player* player, HexCell* center, Unit* attacker);
    HexCell* GetCenter(Player* player, HexCell* center, Unit* attacker);
    void AddRay(Player* player, HexCell* center, std::vector<HexCell*>& results);
    void AddCustomShape(Player* player, HexCell* center, std::vector<HexCell*>& results);
    int GetDirection(Player* player) const;
    // The cells of another selector row, or nothing past the nesting limit.
    std::vector<HexCell*> SelectCellsOf(const std::string& id, Player* player, HexCell* center, Unit* attacker) const;
};
