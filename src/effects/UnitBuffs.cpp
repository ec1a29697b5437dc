#include "effects/OnUnitActions.h"

namespace OnUnit {

Actions Buffs() { return {}; }
Actions TriggerUnitBuff() { return {}; }

}  // namespace OnUnit
