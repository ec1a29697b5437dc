#include "effects/ToPlayerActions.h"

namespace ToPlayerActions {

Actions AttachWorldEnhancements() { return {}; }
Actions RemoveWorldEnhancementsRandomly() { return {}; }
Actions EstablishLinkBetweenAttackerAndPosition() { return {}; }
Actions TriggerUnitBuff() { return {}; }
Actions TriggerPlayerWorldEnhancement() { return {}; }
Actions Pylons() { return {}; }

}  // namespace ToPlayerActions
