#include "effects/OnLocationActions.h"

namespace OnLocation {

Actions CreateUnit() { return {}; }
Actions CasterResources() { return {}; }

}  // namespace OnLocation
