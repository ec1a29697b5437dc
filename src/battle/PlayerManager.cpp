#include "battle/PlayerManager.h"

// Sides are registered once battles exist; until then there is never a human side.
Player* PlayerManager::GetMainPlayer() {
    return nullptr;
}

void PlayerManager::LateUpdate() {}
