// When the guide lets the player flip cards.
#include "battle/BattleManager.h"
#include "battle/TurnManager.h"

bool BattleManager::IsCanFlipCardInGuide() const { return TurnManager::Instance().RoundIndex() > 2; }
