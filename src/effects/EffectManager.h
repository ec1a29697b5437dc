#pragma once
// Starts effect executions of effect rows. The effect pipeline (selection, filtering, one execution
// per target) comes with the effects subsystem; until then an execution is recorded, runs the row's
// battlefield and damage fields, and finishes, so every chain waiting on an effect goes on.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoPointer.h"
#include "core/Singleton.h"
#include "platform/engine/Routine.h"

class Player;
class HexCell;
class Card;
class Unit;
class Weapon;
class ItemConfigCard;
class MainScene;

enum class EEffectTargetType { Location = 0, Unit = 1, PlayerAll = 2, PlayerSelf = 3, PlayerOpponents = 4, PlayerWorld = 5 };
enum class EEffectExecuteResult { Unknown = 0, Successful = 1, Fail = 2 };

class EffectExecuteStruct {
public:
    // Host of every step of this execution: the main scene object.
    MainScene* Binder = nullptr;
    // The running pipeline step, then the per-target and joined sub-effect steps (made when the
    // targets start).
    platform::RoutineHandle Progress;
    std::shared_ptr<std::vector<platform::RoutineHandle>> EffectsProgress;
    // Units this execution created and bound to the source card.
    std::vector<std::shared_ptr<MonoPointer<Unit>>> CardBindUnits;
    // World-enhancement ids this execution attached to each side.
    std::map<Player*, std::vector<std::string>> CreatedWorldEnhancement;
    std::string SelectorID, FilterID, EffectID;
    HexCell* TargetCell = nullptr;
    // The side given by the caller, and the side after the row's caster-side rule.
    Player* OriginalCaster = nullptr;
    Player* Caster = nullptr;
    Card* SourceCard = nullptr;
    std::shared_ptr<MonoPointer<Card>> SourceCardPointer;
    std::shared_ptr<ItemConfigCard> SourceCardConfig;
    std::vector<HexCell*> SelectedCells;
    std::vector<std::shared_ptr<MonoPointer<Unit>>> FilteredUnits;
    int ToPlayerEffectsCount = 0;
    int AllEffectsCount = 0;
    int FinishedEffectsCount = 0;
    bool WillCreateAtLeastOneEffect = false;
    EEffectExecuteResult Result = EEffectExecuteResult::Unknown;
    std::shared_ptr<MonoPointer<Unit>> Attacker;
    std::shared_ptr<MonoPointer<Unit>> UnitSelf;
    Weapon* Launcher = nullptr;
    float OriginalEfficiency = 1;
    float Efficiency = 1;
    std::function<void()> FinishCallback;
    bool IsFinished = false;
    bool IsStopped = false;

    // Runs the finish callback once, unless stopped.
    void Finish();
    // Ends the execution without calling back and lets its source card go.
    void Stop();

private:
    void LeaveSourceCard();
};

class EffectManager : public Singleton<EffectManager> {
public:
    // Executions started and not finished yet, oldest first.
    std::vector<std::shared_ptr<EffectExecuteStruct>> Running;
    // While set, executions wait for Finish instead of finishing at once, so a caller can step
    // through a chain that waits on effects.
    bool IsHoldingExecutions = false;
    // Every execution started since the last ClearAllEffects, oldest first.
    std::vector<std::shared_ptr<EffectExecuteStruct>> Created;

    // Stops and forgets every execution.
    void ClearAllEffects();
    // Stops one execution and forgets it.
    void StopEffect(const std::shared_ptr<EffectExecuteStruct>& effect);

    // The row's caster-side rule applied to `caster`.
    static Player* ResolveCaster(const std::string& setCasterPlayer, Player* caster);

    // Nothing starts (none is returned) with an empty effect id or no caster.
    std::shared_ptr<EffectExecuteStruct> CreateEffect(const std::string& selectorID, const std::string& filterID,
                                                  const std::string& effectID, HexCell* targetCell,
                                                  Player* caster, Card* source, Unit* attacker,
                                                  float efficiency, Unit* unitSelf, Weapon* launcher,
                                                  std::function<void()> afterSelectNFilterCallback,
                                                  std::function<void()> finishCallback);

    // Whether the effect would find a target at the cell. Until selectors and filters are read, any
    // effect row with a side and a cell would.
    bool PredictIfEffectIsSuccessfulToCreate(const std::string& selectorID, const std::string& filterID,
                                             const std::string& effectID, HexCell* targetCell, Unit* unitSelf,
                                             Player* side) const;
    // Runs the effects of the ids on the unit's cell through the selector and filter, then
    // `completion` once with the executions.
    void CreateEffectsToSelf(const std::string& selectorID, const std::string& filterID,
                             std::shared_ptr<MonoPointer<Unit>> unit, std::shared_ptr<MonoPointer<Unit>> attacker,
                             Player* caster, const std::vector<std::string>& ids, Card* source, Weapon* launcher,
                             float efficiency, std::function<void()> afterSelectNFilterCallback,
                             std::function<void(std::vector<std::shared_ptr<EffectExecuteStruct>>)> completion);

    // ---- called by the alert level ----
    // Runs the effects on what the selector and filter choose, then `completion` once with the
    // executions.
    void CreateEffectsToBattleField(const std::string& selectorID, const std::string& filterID,
                                    const std::vector<std::string>& effectIDs, Player* caster, Card* card,
                                    Weapon* weapon, float efficiency, std::function<void()> afterSelectNFilterCallback,
                                    std::function<void(std::vector<std::shared_ptr<EffectExecuteStruct>>)> completion);

private:
    friend class Singleton<EffectManager>;
    EffectManager() = default;
};
