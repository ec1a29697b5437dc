#pragma once
// Tests a checker row's condition. Until the rows' conditions are read, every condition holds.
#include <string>

class Card;
class HexCell;
class Player;
class Unit;

class Checker {
public:
    static bool Check(const std::string& checkerID, Player* side, Unit* unit, Card* card, HexCell* cell,
                      Player* caster, Unit* attacker);
};
