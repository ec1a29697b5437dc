#pragma once
// Commands the side's living units, most command points first: each unit attacks its best target
// (from where it stands or from a better firing cell) or moves, pass after pass on fresh cell grades,
// until it has no point left, dies or has nothing worth doing. A command that spends no point leaves
// the unit, so a refused command is never repeated.
#include <string>

#include "ai/AIActionBase.h"

class HexCell;
class Unit;

class ActionControlAllUnit : public AIActionBase {
public:
    platform::Routine Co_Thinking() override;
    // The damage the attacker would deal from its cell to the defender on its cell; changes nothing.
    int PredictDamage(Unit* attacker, HexCell* attackerCell, Unit* defender, HexCell* defenderCell, bool& isCrit,
                      bool& isKill, int& dist, float& eff) const;
    int PredictDamage(Unit* attacker, HexCell* attackerCell, Unit* defender, HexCell* defenderCell) const;
    // The cast axis, 0 to 5, that covers the most units around the strike's cell.
    int DecideSelectorRotate(const std::string& selectorID, Unit* target, HexCell* targetCell) const;

private:
    struct Pass;
    void EvaluateAttack(Pass& pass) const;
    void EvaluatePylonApproach(Pass& pass) const;
    void EvaluateMove(Pass& pass) const;
    // Commands the attack; the arrival flag is set when it is over.
    void Attack(Pass& pass);
};
