#pragma once
// One step of a side's turn, driven by its turn-phase row. Running the row's switches comes with
// the phases themselves.
#include <memory>
#include <string>

class ItemConfigTurnPhase;
class Player;
class Turn;

class Phase {
public:
    // The row of that id (the table's default row for an id it lacks).
    Phase(const std::string& id, Turn* owner);
    Phase() = default;
    virtual ~Phase() = default;

    std::shared_ptr<ItemConfigTurnPhase> ConfigLine;
    Turn* Owner = nullptr;

    // The side whose turn the phase belongs to; none without a turn.
    Player* GetPlayer() const;
};
