#pragma once
// Turns an effect row, with an optional selector and filter, into one tracked execution: resolves
// the acting side, selects cells, filters units, starts one per-target step for the side, each cell
// or each unit, waits for them and reports through callbacks.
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
class Selector;
class Filter;
class EffectArray;
class ItemConfigEffect;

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
    std::shared_ptr<::Selector> Selector;
    std::shared_ptr<::Filter> Filter;
    std::string EffectID;
    HexCell* TargetCell = nullptr;
    // The side given by the caller, before the row's caster-side rule.
    Player* OriginalCaster = nullptr;
    Card* SourceCard = nullptr;
    std::shared_ptr<ItemConfigCard> SourceCardConfig;
    std::vector<HexCell*> SelectedCells;
    std::vector<std::shared_ptr<MonoPointer<Unit>>> FilteredUnits;
    // Units this execution created and bound to the source card.
    std::vector<std::shared_ptr<MonoPointer<Unit>>> CardBindUnits;
    int ToPlayerEffectsCount = 0;
    int AllEffectsCount = 0;
    int FinishedEffectsCount = 0;
    bool WillCreateAtLeastOneEffect = false;
    EEffectExecuteResult Result = EEffectExecuteResult::Unknown;
    std::shared_ptr<MonoPointer<Unit>> Attacker;
    std::shared_ptr<MonoPointer<Unit>> UnitSelf;
    Weapon* Launcher = nullptr;
    float OriginalEfficiency = 1;
    // World-enhancement ids this execution attached to each side.
    std::map<Player*, std::vector<std::string>> CreatedWorldEnhancement;

    // Ends the execution and its steps without calling back and lets its source card go.
    void Stop();
    bool IsStopped() const { return m_isStopped; }

private:
    friend class EffectManager;
    // The card may go back to its pool while the record lives on; the handle tells.
    std::shared_ptr<MonoPointer<Card>> m_sourceCardPointer;
    bool m_isStopped = false;
};

class EffectManager : public Singleton<EffectManager> {
public:
    using ExePtr = std::shared_ptr<EffectExecuteStruct>;
    using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;
    using CellHandle = std::shared_ptr<MonoPointer<HexCell>>;
    using ExeCallback = std::function<void(ExePtr)>;
    using BatchCallback = std::function<void(std::shared_ptr<std::vector<ExePtr>>)>;
    using Ids = std::vector<std::string>;

    // Executions not stopped yet, oldest first.
    std::vector<ExePtr> Effects;

    // Stops every execution and forgets them.
    void ClearAllEffects();
    // Stops one execution and forgets it.
    void StopEffect(const ExePtr& effect);
    // Stops the executions left by a former main scene whose attacking unit is gone.
    void ClearVoidEffect();

    // The row's caster-side rule applied to `caster`.
    static Player* ResolveCaster(const std::string& setCasterPlayer, Player* caster);

    // With an empty effect id or no caster both callbacks get none and none is returned. The
    // after-select callback, and the finish callback when no target waits, run before this returns.
    ExePtr CreateEffect(const std::string& selectorID, const std::string& filterID, const std::string& effectID,
                        HexCell* targetCell, Player* caster, Card* source, Unit* attacker, Unit* unitSelf,
                        Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                        ExeCallback finishCallback);
    ExePtr CreateEffectToSelf(const std::string& selectorID, const std::string& filterID, HexCell* targetCell,
                              const UnitHandle& unit, const UnitHandle& attacker, Player* caster,
                              const std::string& effectID, Card* source, Weapon* launcher, float efficiency,
                              ExeCallback afterSelectNFilterCallback, ExeCallback finishCallback);
    ExePtr CreateEffectToHexCell(const std::string& selectorID, const std::string& filterID, const CellHandle& cell,
                                 Player* caster, Unit* attacker, const std::string& effectID, Card* source,
                                 Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                                 ExeCallback finishCallback);

    // Batches: every execution goes through the trigger queue; the batch callback runs once, after
    // the last one, with the records in id order (none when the batch cannot start).
    void CreateEffectsToSelf(const Ids& selectorIDs, const Ids& filterIDs, const UnitHandle& unit,
                             const UnitHandle& attacker, Player* caster, const Ids& ids, Card* source,
                             Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                             BatchCallback finishCallback);
    void CreateEffectsToSelf(const std::string& selectorID, const std::string& filterID, const UnitHandle& unit,
                             const UnitHandle& attacker, Player* caster, const std::shared_ptr<EffectArray>& effects,
                             Card* source, Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                             BatchCallback finishCallback);
    void CreateEffectsToSelf(const std::string& selectorID, const std::string& filterID, const UnitHandle& unit,
                             const UnitHandle& attacker, Player* caster, const Ids& ids, Card* source,
                             Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                             BatchCallback finishCallback);

    void CreateEffectsToHexCell(const Ids& selectorIDs, const Ids& filterIDs, const CellHandle& cell, Player* caster,
                                Unit* attacker, const Ids& ids, Card* source, Weapon* launcher, float efficiency,
                                ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback);
    void CreateEffectsToHexCell(const std::string& selectorID, const std::string& filterID, const CellHandle& cell,
                                Player* caster, Unit* attacker, const std::shared_ptr<EffectArray>& effects,
                                Card* source, Weapon* launcher, float efficiency,
                                ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback);
    void CreateEffectsToHexCell(const std::string& selectorID, const std::string& filterID, const CellHandle& cell,
                                Player* caster, Unit* attacker, const Ids& ids, Card* source, Weapon* launcher,
                                float efficiency, ExeCallback afterSelectNFilterCallback,
                                BatchCallback finishCallback);

    void CreateEffectsToBattleField(const Ids& selectorIDs, const Ids& filterIDs, const Ids& ids, Player* caster,
                                    Card* source, Weapon* launcher, float efficiency,
                                    ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback);
    void CreateEffectsToBattleField(const std::string& selectorID, const std::string& filterID,
                                    const std::shared_ptr<EffectArray>& effects, Player* caster, Card* source,
                                    Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                                    BatchCallback finishCallback);
    void CreateEffectsToBattleField(const std::string& selectorID, const std::string& filterID, const Ids& ids,
                                    Player* caster, Card* source, Weapon* launcher, float efficiency,
                                    ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback);

    // Whether the effect would find a target at the cell; runs nothing.
    bool PredictIfEffectIsSuccessfulToCreate(const std::string& selectorID, const std::string& filterID,
                                             const std::string& effectID, HexCell* targetCell, Unit* self,
                                             Player* player) const;

private:
    friend class Singleton<EffectManager>;
    EffectManager() = default;

    // `row` is the execution's effect row, read once by the caller.
    platform::Routine Co_StartEffect(Player* caster, ExePtr exe, std::shared_ptr<ItemConfigEffect> row,
                                     ExeCallback afterSelectNFilterCallback, ExeCallback finishCallback);
};
