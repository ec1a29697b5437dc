#include "effects/OnUnitActions.h"

namespace OnUnit {

Actions CommandPoints() { return {}; }
Actions ShotsAtUnit() { return {}; }
Actions CellMarks() { return {}; }
Actions Fog() { return {}; }
Actions PylonFeedbackWeapons() { return {}; }
Actions AttackOrders() { return {}; }

}  // namespace OnUnit
