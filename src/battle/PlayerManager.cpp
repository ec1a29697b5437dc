#include "battle/PlayerManager.h"

#include "battle/Player.h"

Player* PlayerManager::GetMainPlayer() {
    return MainPlayer;
}

void PlayerManager::LateUpdate() {}

Player* PlayerManager::GetNeutralPlayer() const {
    for (Player* p : Players)
        if (p && p->PlayerOwnership == EPlayerOwnership::Neutral) return p;
    return nullptr;
}
