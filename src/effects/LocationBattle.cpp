#include "effects/OnLocationActions.h"

namespace OnLocation {

Actions ObjectivesAndWorldEnhancements() { return {}; }
Actions BattleAndInterface() { return {}; }

}  // namespace OnLocation
