#pragma once
// The current battle stage.
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"

class ItemConfigMap;
class ItemConfigStage;
class ItemConfigStageMapPack;
class ItemConfigStageObjective;

class StageManager : public Singleton<StageManager> {
public:
    bool IsInStage = false;
    // The rows of the running stage; none outside a stage.
    std::shared_ptr<ItemConfigStage> ConfigLine;
    std::shared_ptr<ItemConfigStageMapPack> StageMapPackConfigLine;
    // The objectives of the running stage, in the order they were given.
    std::vector<std::shared_ptr<ItemConfigStageObjective>> StageObjectives;

    // A stage runs, it has a row, and the row's depth names a mine stage.
    bool IsMineKillerStage() const;
    // Re-checks every unfinished objective, then the callback. The objectives panel does the
    // checking; until it exists the check finds nothing new and is only counted.
    void CheckAllStageObjectives(std::function<void()> callback);
    int StageObjectivesChecks = 0;

    // ---- read by the alert level and the dynamic tier; the stage start sets them ----
    // The chosen map row; the alert levels come from it.
    std::shared_ptr<ItemConfigMap> MapConfigLine;
    // Minimum and maximum of the dynamic tier in this stage, or none.
    std::vector<int> DBTTempClamp;
    // Added to the dynamic tier in this stage.
    int DBTTempTierOffset = 0;

private:
    friend class Singleton<StageManager>;
    StageManager() = default;
};
