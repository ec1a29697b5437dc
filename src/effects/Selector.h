#pragma once
// Picks the cells an effect acts on around a centre, and keeps each side's cast axis. Until the
// selector rows' shapes are read, a selector picks its centre cell and every cell passes its tests.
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
    explicit Selector(std::string id);

    std::string ID;
    std::shared_ptr<ItemConfigSelector> ConfigLine;

    std::vector<HexCell*> SelectCells(Player* player, HexCell* center, Unit* attacker) const;
    static bool CheckCell(const std::string& selectorID, HexCell* cell, Player* player);

    // The stored axis plus 600, modulo 6; 0 for a side never set.
    static int GetPlayerAxis(Player* player);
    static void SetPlayerAxis(Player* player, int axis);
    // About the vertical axis by axis * 60 + 30 degrees.
    static platform::Quaternion GetPlayerAxisRotation(Player* player);
};
