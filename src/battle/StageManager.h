#pragma once
// The current battle stage: picks the theme and map of a stage's pack, prepares its objectives and
// its adjustments of the battle tier, hands over to the battle set-up and ends the stage.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

class ItemConfigMap;
class ItemConfigStage;
class ItemConfigStageMapPack;
class ItemConfigStageObjective;
class Unit;

enum class EStageObjective : int { Elimination = 0, Survival = 1, Rescue = 2, Evacuation = 3, Protection = 4, Mining = 5 };

// The theme a draw r in 0..sum-1 falls on, walking the weights in order; 0 for an empty list.
int ThemeIndexOfDraw(const std::vector<int>& weights, int r);

class StageManager : public Singleton<StageManager> {
public:
    bool IsInStage = false;
    // The rows of the running stage; none outside a stage.
    std::shared_ptr<ItemConfigStage> ConfigLine;
    std::shared_ptr<ItemConfigMap> MapConfigLine;
    std::shared_ptr<ItemConfigStageMapPack> StageMapPackConfigLine;
    // Index into the pack's RandomMaps, StageObjectives and StartStageDialog.
    int StageThemeIndex = 0;
    // The objectives of the running stage, in the order they were given.
    std::vector<std::shared_ptr<ItemConfigStageObjective>> StageObjectives;
    // Set only while a rescue or evacuation check runs.
    Unit* RescueUnit = nullptr;
    Unit* EvacuateUnit = nullptr;
    bool IsEvacuateOK = false;
    // Bounds (minimum, maximum) and offset of the battle tier in this stage.
    std::optional<std::array<int, 2>> DBTTempClamp;
    int DBTTempTierOffset = 0;
    // Rewards effects added during the stage; the result puts them first.
    std::vector<std::string> InsertedRewardsList;

    // `callback` runs once the battlefield is set up and the objectives are shown.
    void StartStage(const std::vector<std::string>& ids, std::function<void()> callback);
    void EndStage(bool isWin);
    void ExitStage();
    // A stage runs, it has a row, and the row's depth names a mine stage.
    bool IsMineKillerStage() const;
    void AddStageObjective(const std::string& id, std::function<void()> callback);
    // The objectives panel re-checks every unfinished objective, then the callback.
    void CheckAllStageObjectives(std::function<void()> callback);
    // Checks asked for in this process, panel or not.
    int StageObjectivesChecks = 0;
    void RescueOneUnit(Unit* unit, std::function<void()> callback);
    void ProtectOneUnit(Unit* unit, std::function<void()> callback);
    void EvacuateOneUnit(Unit* unit, std::function<void(bool)> callback);
    // Whether the objective is met now.
    bool CheckStageObjective(const ItemConfigStageObjective& objective);
    // Among the rows the objectives panel shows finished.
    bool IsObjetiveFinished(const std::string& id) const;

private:
    friend class Singleton<StageManager>;
    StageManager() = default;
    void ChooseTheme();
    // The set-up's completion: sound, start dialog, panels, objectives, then `callback`.
    void OnBattlefieldReady(std::function<void()> callback);
};
