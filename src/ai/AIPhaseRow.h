#pragma once
// The row of the phase a side is in; none outside its turn.
#include <memory>

#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/Turn.h"

inline std::shared_ptr<ItemConfigTurnPhase> CurrentPhaseRow(const Player* side) {
    if (!side || !side->PlayerTurn || !side->PlayerTurn->CurrentPhase) return nullptr;
    return side->PlayerTurn->CurrentPhase->ConfigLine;
}
