#include "ai/ActionEndPhase.h"

#include "battle/Player.h"
#include "battle/TurnManager.h"

platform::Routine ActionEndPhase::Co_Thinking() {
    // A push while the phase's own steps hold it back would be dropped and the turn would stay with
    // a side whose tree has already stopped.
    while (TurnManager::Instance().Blocks > 0) co_await platform::NextFrame{};
    Side()->PushPhase();
    co_await Co_Answer(true);
}
