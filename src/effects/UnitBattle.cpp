#include "effects/OnUnitActions.h"

namespace OnUnit {

Actions Objectives() { return {}; }
Actions CastAxisBy() { return {}; }
Actions BattleAndInterface() { return {}; }

}  // namespace OnUnit
