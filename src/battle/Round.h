#pragma once
// One round of a battle: its index and the side whose turn it is.
class Player;

class Round {
public:
    virtual ~Round() = default;
    int Index = 0;  // 0 for the set-up round
    Player* CurrentParticipant = nullptr;
    Player* GetCurrentParticipant() const { return CurrentParticipant; }
};
