#include "effects/OnUnitActions.h"

namespace OnUnit {

Actions Links() { return {}; }
Actions Relatives() { return {}; }

}  // namespace OnUnit
