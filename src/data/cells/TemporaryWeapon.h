#pragma once
// A weapon that an effect hands out for one use: the weapon row and, optionally, where it fires from.
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "platform/engine/Math.h"

struct JsonStruct;
class Card;
class CustomPos;
class HexCell;
class Player;
class Unit;
class Weapon;

class TemporaryWeapon {
public:
    REFLECTED(TemporaryWeapon);

    MyStringPtr WeaponID;
    // None when the cell gives no position.
    std::shared_ptr<CustomPos> Pos;

    // [weapon id, custom position (optional)]; not an array: none.
    static std::shared_ptr<TemporaryWeapon> __Create(const JsonStruct& info);

    // A single-shot weapon on the cell, at `Pos` around the cell (the cell itself without one).
    // Made by the weapons of the units folder.
    std::shared_ptr<Weapon> GetValue(HexCell* createAtCell, Player* master, Card* card, Unit* attacker,
                                     float selfEff, bool isMultiAmmoWithEff) const;
    static std::shared_ptr<Weapon> Get(const std::string& id, HexCell* createAtCell, platform::Vector3 createAtPos,
                                       Player* master, Card* card, Unit* attacker, float selfEff,
                                       bool isMultiAmmoWithEff);
};
