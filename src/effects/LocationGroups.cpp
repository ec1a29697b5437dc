#include "effects/OnLocationActions.h"

namespace OnLocation {

Actions UnitGroups() { return {}; }

}  // namespace OnLocation
