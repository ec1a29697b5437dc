#pragma once
// The turn of one side: the phases it runs each round. The turn structure fills it in.
#include <functional>

class Phase;
class Player;

class Turn {
public:
    explicit Turn(Player* owner) : Owner(owner) {}
    virtual ~Turn() = default;

    Player* Owner = nullptr;

    // ---- called by the sides' turn hooks; the turn flow gives it its body ----
    // Starts the next phase; `finishCall` gets the phase run, or none when the turn is over.
    void StartNextPhase(std::function<void(Phase*)> finishCall);
};
