#include "effects/OnUnitActions.h"

namespace OnUnit {

Actions MovementRules() { return {}; }
Actions Push() { return {}; }
Actions Control() { return {}; }

}  // namespace OnUnit
