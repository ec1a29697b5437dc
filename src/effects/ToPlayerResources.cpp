#include "effects/ToPlayerActions.h"

namespace ToPlayerActions {

Actions HandAndBandwidth() { return {}; }
Actions SelectorsRadius() { return {}; }
Actions TurnAndCastAxis() { return {}; }
Actions RefundLists() { return {}; }
Actions FlameTags() { return {}; }
Actions OffenceMoneyAndTechs() { return {}; }

}  // namespace ToPlayerActions
