#pragma once
// One step of a side's turn, driven by its turn-phase row. The turn flow builds its step.
#include <memory>

class ItemConfigTurnPhase;
class Turn;

class Phase {
public:
    virtual ~Phase() = default;
    std::shared_ptr<ItemConfigTurnPhase> ConfigLine;
    // The turn the phase belongs to; its owner is the phase's side.
    Turn* Owner = nullptr;
};
