// What the battle's save-and-load window and the star map need of the strategy phase's set-up.
#include "battle/BattleManager.h"
#include "campaign/StrategyManager.h"
#include "starmap/StarNodeManager.h"

void StrategyManager::InitStrategy(bool isCreateNewStarNodes, bool, bool, const std::string& galaxyID,
                                   std::function<void()> readyCall) {
    BattleManager::Instance().StopCheckSL();
    StarNodeManager::Instance().InitStarNodes(galaxyID, isCreateNewStarNodes, std::move(readyCall));
}
