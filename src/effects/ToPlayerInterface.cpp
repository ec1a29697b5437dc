#include "effects/ToPlayerActions.h"

namespace ToPlayerActions {

Actions Messages() { return {}; }
Actions Question() { return {}; }
Actions ShowOrHide() { return {}; }
Actions SlowMotion() { return {}; }
Actions MovieView() { return {}; }
Actions Dialog() { return {}; }
Actions GuidePanel() { return {}; }

}  // namespace ToPlayerActions
