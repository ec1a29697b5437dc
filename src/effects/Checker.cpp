#include "effects/Checker.h"

bool Checker::Check(const std::string& checkerID, Player* side, Unit* unit, Card* card, HexCell* cell,
                    Player* caster, Unit* attacker) {
    (void)checkerID;
    (void)side;
    (void)unit;
    (void)card;
    (void)cell;
    (void)caster;
    (void)attacker;
    return true;
}
