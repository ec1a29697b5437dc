#include "effects/ToPlayerActions.h"

namespace ToPlayerActions {

Actions HandCardMarks() { return {}; }
Actions ExhaustAllCardsOfKind() { return {}; }

}  // namespace ToPlayerActions
