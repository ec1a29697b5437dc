#include "effects/OnLocationActions.h"

namespace OnLocation {

Actions Weapons() { return {}; }
Actions CellMarks() { return {}; }
Actions Fog() { return {}; }
Actions AttackerAttacksUnit() { return {}; }
Actions Links() { return {}; }
Actions AttackerFacesCell() { return {}; }
Actions CastAxis() { return {}; }

}  // namespace OnLocation
