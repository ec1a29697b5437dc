#pragma once
// One round of a battle: every participant takes one turn, in list order.
#include <functional>
#include <vector>

class Phase;
class Player;

class Round {
public:
    // Takes the phase just executed, or none when the round is over.
    using FinishCall = std::function<void(Phase*)>;

    Round() = default;
    Round(int index, std::vector<Player*> participants);
    virtual ~Round() = default;

    int Index = 0;  // 0 for the set-up round
    // The sides of the round in turn order: the registry's list when the round was made.
    std::vector<Player*> ParticipantList;
    bool IsFinished = false;
    bool IsStarted = false;
    // Some side ran a phase in this round; a round without one makes no next round.
    bool IsAnyPhaseRun = false;
    // -1 until the first push; one past the end once the last side's turn has ended.
    int CurrentParticipantIndex = -1;

    // Before the start the first side, past the end the last side.
    Player* GetCurrentParticipant() const;
    Player* GetPlayerPlayer() const;
    Player* GetPlayerOpponent() const;
    // For the human or the neutral side the first opponent participant; for the opponent the first
    // human participant; none when no participant qualifies.
    Player* GetOpponentOfPlayer(const Player* player) const;

    void PushRound(FinishCall finishCall);
    void MainPlayerStart();
    void MainOpponentStart();
    void FinishRound();

private:
    void OnSidePushed(Phase* phase, const FinishCall& finishCall);
    // The turn-start look of the side whose turn it now is.
    void StartLookOf(const Player* side);
};
