#include "battle/Round.h"

#include "battle/Player.h"

Player* Round::GetOpponentOfPlayer(const Player* player) const {
    if (!player) return nullptr;
    EPlayerOwnership wanted = player->PlayerOwnership == EPlayerOwnership::Opponent ? EPlayerOwnership::Player
                                                                                    : EPlayerOwnership::Opponent;
    for (Player* p : ParticipantList)
        if (p && p->PlayerOwnership == wanted) return p;
    return nullptr;
}

Player* Round::GetPlayerPlayer() const {
    for (Player* p : ParticipantList)
        if (p && p->PlayerOwnership == EPlayerOwnership::Player) return p;
    return nullptr;
}
