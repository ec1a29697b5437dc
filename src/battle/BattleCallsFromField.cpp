#include "battle/BattleManager.h"

// The battle set-up opens battlefields; until it does, a request completes at once.
void BattleManager::ExpandBattleField(std::function<void()> callback) {
    if (callback) callback();
}

void BattleManager::ExpandBattleField(const std::vector<std::string>&,
                                      const std::vector<std::shared_ptr<StringIntPair>>&,
                                      std::function<void()> callback) {
    if (callback) callback();
}
