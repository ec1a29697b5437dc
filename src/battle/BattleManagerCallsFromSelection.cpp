// What selection asks of the battle before the move and attack lines are drawn.
#include "battle/BattleManager.h"

void BattleManager::HideMoveLine() {}
void BattleManager::HideAttackLine() {}
