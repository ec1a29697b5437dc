// What the battle's save-and-load window needs of the strategy phase's set-up.
#include "battle/BattleManager.h"
#include "campaign/StrategyManager.h"

void StrategyManager::InitStrategy(bool, bool, bool, const std::string&, std::function<void()> readyCall) {
    BattleManager::Instance().StopCheckSL();
    if (readyCall) readyCall();
}
