#include "effects/ToPlayerActions.h"

namespace ToPlayerActions {

// The self-only trigger alone, for the cell form of the pair.
Action TriggerPlayerWorldEnhancementSelfOnlyAction() { return TriggerPlayerWorldEnhancement().at(1); }

}  // namespace ToPlayerActions
