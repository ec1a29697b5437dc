/*
 * Finds a round's first opponent by scanning the participants in turn order, skipping null
 * entries; none gives null.
 */
#include "battle/Player.h"
#include "battle/Round.h"

namespace {
Player* FirstOwnedBy(const std::vector<Player*>& participants, EPlayerOwnership ownership) {
    for (Player* p : participants)
        if (p && p->PlayerOwnership == ownership) return p;
    return nullptr;
}
}  // namespace

Player* Round::GetPlayerOpponent() const { return FirstOwnedBy(ParticipantList, EPlayerOwnership::Opponent); }
