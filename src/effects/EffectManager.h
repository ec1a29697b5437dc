#pragma once
// Starts effect executions of effect rows. The effect pipeline (selection, filtering, one execution
// per target) comes with the effects subsystem; until then an execution is recorded, runs the row's
// battlefield and damage fields, and finishes, so every chain waiting on an effect goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoPointer.h"
#include "core/Singleton.h"

class Player;
class HexCell;
class Card;
class Unit;
class Weapon;

class EffectExecution {
public:
    std::string SelectorID, FilterID, EffectID;
    HexCell* TargetCell = nullptr;
    Player* Caster = nullptr;
    float Efficiency = 1;
    std::function<void()> FinishCallback;
    bool IsFinished = false;

    // Runs the finish callback once.
    void Finish();
};

class EffectManager : public Singleton<EffectManager> {
public:
    // Executions started and not finished yet, oldest first.
    std::vector<std::shared_ptr<EffectExecution>> Running;
    // While set, executions wait for Finish instead of finishing at once, so a caller can step
    // through a chain that waits on effects.
    bool IsHoldingExecutions = false;
    // Every execution started since the last ClearAllEffects, oldest first.
    std::vector<std::shared_ptr<EffectExecution>> Created;

    // Stops and forgets every execution.
    void ClearAllEffects();

    // Nothing starts (none is returned) with an empty effect id or no caster.
    std::shared_ptr<EffectExecution> CreateEffect(const std::string& selectorID, const std::string& filterID,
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
                             std::function<void(std::vector<std::shared_ptr<EffectExecution>>)> completion);

    // ---- called by the alert level ----
    // Runs the effects on what the selector and filter choose, then `completion` once with the
    // executions.
    void CreateEffectsToBattleField(const std::string& selectorID, const std::string& filterID,
                                    const std::vector<std::string>& effectIDs, Player* caster, Card* card,
                                    Weapon* weapon, float efficiency, std::function<void()> afterSelectNFilterCallback,
                                    std::function<void(std::vector<std::shared_ptr<EffectExecution>>)> completion);

private:
    friend class Singleton<EffectManager>;
    EffectManager() = default;
};
