// What the damage and heal chains ask of the sides and the battle manager.
#include "battle/BattleManager.h"
#include "battle/Player.h"

void Player::Damage(int value) {
    if (IsWaitingWinLose || !Health) return;
    Health->SubtractValue(value);
}

void Player::Heal(int value, bool isForce) {
    if ((IsWaitingWinLose && !isForce) || !Health) return;
    Health->AddValue(value);
}

// The battle situation's grading comes with the battle end; nothing reacts yet.
void BattleManager::MainPlayerIsUnderAttack() {}
void BattleManager::MainPlayerLoseUnit() {}
