// What the damage and heal chains ask of the battle manager.
#include "battle/BattleManager.h"

// The battle situation's grading comes with the battle end; nothing reacts yet.
void BattleManager::MainPlayerIsUnderAttack() {}
void BattleManager::MainPlayerLoseUnit() {}
