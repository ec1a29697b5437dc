#pragma once
// One per-target step of an effect execution: a side, a cell or a unit runs the effect row's passes
// (gates, delay, presentation, actions, wait, sub-effects) as a resumable step on the main scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoPointer.h"
#include "platform/engine/Routine.h"

class EffectExecuteStruct;
class ItemConfigEffect;
class HexCell;
class Player;
class Unit;

class Effect : public std::enable_shared_from_this<Effect> {
public:
    using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;
    using ExePtr = std::shared_ptr<EffectExecuteStruct>;
    using RowPtr = std::shared_ptr<ItemConfigEffect>;
    using StepHandle = std::optional<platform::RoutineHandle>;

    std::shared_ptr<ItemConfigEffect> ConfigLine;
    // The current efficiency of this target; every pass replaces it.
    float Efficiency = 1;
    // The last unit the on-location actions created at the cell; sub-effects on units aim at it.
    UnitHandle CreatedUnit;
    // Gate effects and sub-effects nested under a target of the pipeline (0). Rows that start each
    // other would otherwise nest without end, so a chain deeper than the limit is refused.
    int SubEffectDepth = 0;
    static constexpr int MaxSubEffectDepth = 32;

    Effect(const std::string& effectID, float efficiency);
    Effect(std::shared_ptr<ItemConfigEffect> row, float efficiency);

    bool CompareTargetType(std::string_view type) const;
    bool CompareTargetTypeStartWith(std::string_view prefix) const;
    bool IsToPlayer() const;
    static bool IsUnitDead(const UnitHandle& handle);

    // The three families' steps; the caller starts them on the main scene object. The step keeps
    // this effect alive while it runs.
    platform::Routine Co_StartPlayEffectToPlayer(Player* caster, ExePtr exe, bool addCount);
    platform::Routine Co_StartPlayEffectOnLocation(Player* caster, HexCell* cell, ExePtr exe, bool addCount);
    platform::Routine Co_StartPlayEffectOnUnit(Player* caster, UnitHandle unit, ExePtr exe, bool addCount);

    // Sub-effect runners: the ids one after another for "Sequence" or an empty type, else all at once.
    platform::Routine Co_PlayerSub(ExePtr exe, Player* caster, std::vector<std::string> subEffects,
                                   std::string exeType);
    platform::Routine Co_LocationSub(ExePtr exe, Player* caster, HexCell* cell, std::vector<std::string> subEffects,
                                     std::string exeType);
    platform::Routine Co_UnitSub(ExePtr exe, Player* caster, UnitHandle unit, HexCell* unitCell,
                                 std::vector<std::string> subEffects, std::string exeType);

    // Single sub-effects, started at once on the execution's host with this step's efficiency; the
    // handle of the started step, or nothing. With the flag the step joins the execution, so that
    // stopping the execution stops it.
    StepHandle Co_PlayerSubOnce(const ExePtr& exe, Player* caster, const RowPtr& subConfig,
                                bool isAddToEXEEffectsProgress);
    StepHandle Co_LocationSubOnce(const ExePtr& exe, Player* caster, HexCell* cell, const RowPtr& subConfig,
                                  bool isAddToEXEEffectsProgress);
    StepHandle Co_LocationOrCreateUnitSubOnce(const ExePtr& exe, Player* caster, HexCell* cell,
                                              const RowPtr& subConfig, bool isAddToEXEEffectsProgress);
    StepHandle Co_UnitSubOnce(const ExePtr& exe, Player* caster, const UnitHandle& unit, const RowPtr& subConfig,
                              bool isAddToEXEEffectsProgress);
    StepHandle Co_UnitReallyAliveSubOnce(const ExePtr& exe, Player* caster, const UnitHandle& unit,
                                         HexCell* unitCell, const RowPtr& subConfig, bool isAddToEXEEffectsProgress);

    // ---- group actions of a cell (SubEffectRuns.cpp) ----
    // The row's on-unit step on the unit whatever its target type, with this step's efficiency.
    StepHandle Co_OnUnitStepOnce(const ExePtr& exe, Player* caster, const UnitHandle& unit, const RowPtr& subConfig,
                                 bool isAddToEXEEffectsProgress);
    // ---- end group actions of a cell ----

private:
    enum class Family { ToPlayer, OnLocation, OnUnit };
    // What one step works on; the passes change the caster and (on-unit) the target.
    struct Step {
        Family Kind = Family::ToPlayer;
        Player* Caster = nullptr;
        HexCell* Cell = nullptr;
        UnitHandle Target;
        HexCell* UnitCell = nullptr;
        ExePtr Exe;
    };
    platform::Routine Co_Passes(Step step, bool addCount);
    platform::Routine Co_Pass(Step& step);
    platform::Routine Co_Actions(Step& step);
    platform::Routine Co_GateEffect(Step& step, std::string id);
    platform::Routine Co_RunSubEffects(Step& step);
    // The sub-effects of a runner; `once` starts one id and gives its handle.
    platform::Routine Co_Sub(ExePtr exe, std::vector<std::string> subEffects, std::string exeType, bool isPlayerOnly,
                             std::function<StepHandle(const RowPtr& row, bool join)> once);

    int PassCount() const;
    // A new effect for a sub row one level deeper, or none when the chain is too deep.
    std::shared_ptr<Effect> MakeSub(const RowPtr& subConfig) const;
    static StepHandle Start(const ExePtr& exe, platform::Routine step, bool join);
};
