// Until the turn flow lands, the calls the sides make into it complete at once.
#include "battle/Turn.h"
#include "battle/TurnManager.h"

void TurnManager::Push() {}

void Turn::StartNextPhase(std::function<void(Phase*)> finishCall) {
    if (finishCall) finishCall(nullptr);
}
