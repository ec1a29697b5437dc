#include "battle/Player.h"

#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

int Player::GetPylonCount() const {
    return static_cast<int>(GetPylonList().size());
}
