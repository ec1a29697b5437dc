// The side's turn calls the round and the phases make, until the side-state work brings its own.
#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/Turn.h"

void Player::StartNextTurnPhase(std::function<void(Phase*)> finishCall) {
    if (PlayerTurn) {
        PlayerTurn->StartNextPhase(std::move(finishCall));
        return;
    }
    if (finishCall) finishCall(nullptr);
}

void Player::TriggerAI() {}
