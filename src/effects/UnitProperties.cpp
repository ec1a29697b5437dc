#include "effects/OnUnitActions.h"

namespace OnUnit {

Actions Properties() { return {}; }
Actions WeaponsAndGrowth() { return {}; }
Actions Materials() { return {}; }

}  // namespace OnUnit
