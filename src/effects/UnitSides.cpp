#include "effects/OnUnitActions.h"

namespace OnUnit {

Actions SideResources() { return {}; }
Actions SideWorldAndMoney() { return {}; }
Actions AttachWorldEnhancementsBySide() { return {}; }
Actions AddCardsBySide() { return {}; }
Actions TriggerWorldEnhancementsBySide() { return {}; }
Actions CastAxisBySide() { return {}; }

}  // namespace OnUnit
