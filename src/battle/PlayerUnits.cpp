#include "battle/Player.h"

#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

int Player::GetPylonCount() const {
    int count = 0;
    for (Unit* unit : UnitManager::Instance().GetMyUnits(const_cast<Player*>(this)))
        if (unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon)) ++count;
    return count;
}
