#include "battle/StageManager.h"

#include "data/tables/StarMapTables.h"

bool StageManager::IsMineKillerStage() const {
    return IsInStage && ConfigLine && ConfigLine->IsMineStage();
}

void StageManager::CheckAllStageObjectives(std::function<void()> callback) {
    ++StageObjectivesChecks;
    if (callback) callback();
}
