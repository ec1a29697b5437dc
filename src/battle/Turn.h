#pragma once
// The turn of one side: the phases it runs each round, made from its side row and reused all battle.
#include <functional>
#include <memory>
#include <vector>

class Phase;
class Player;

class Turn {
public:
    // Takes the turn's current phase after it executed, or none once the turn is over.
    using FinishCall = std::function<void(Phase*)>;

    explicit Turn(Player* owner);
    virtual ~Turn();

    // One phase per id of the side row's TurnPhases, in order; a repeated id is its own phase.
    std::vector<std::unique_ptr<Phase>> PhaseList;
    Phase* CurrentPhase = nullptr;
    Player* Owner = nullptr;

    Phase* NextPhase(const Phase* phase) const;
    void StartNextPhase(FinishCall finishCall);
    void AfterExecute();
    void StopTurn();
    bool IsExecuting() const { return CurrentPhase != nullptr; }
};
