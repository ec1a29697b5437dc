// Card dissolves come with the card moves; clearing one has nothing to undo yet.
#include "presentation/DissolveManager.h"

void DissolveManager::ClearCardDissolve(Card*) {}
