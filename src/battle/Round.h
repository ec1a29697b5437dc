#pragma once
// One round of a battle: its index and the side whose turn it is.
#include <vector>

class Player;

class Round {
public:
    virtual ~Round() = default;
    int Index = 0;  // 0 for the set-up round
    Player* CurrentParticipant = nullptr;
    // The sides of the round in turn order: the registry's list when the round was made.
    std::vector<Player*> ParticipantList;
    Player* GetCurrentParticipant() const { return CurrentParticipant; }
    // For the human or the neutral side the first opponent participant; for the opponent the first
    // human participant; none when no participant qualifies.
    Player* GetOpponentOfPlayer(const Player* player) const;

    // ---- called by the battlefield builder ----
    // The first participant owned by the human side, or by the opponent; none without one.
    Player* GetPlayerPlayer() const;
    Player* GetPlayerOpponent() const;
};
