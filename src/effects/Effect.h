#pragma once
// One per-target step of an effect execution: a side, a cell or a unit runs the effect row's passes
// (gates, delay, presentation, actions, wait, sub-effects) as a resumable step on the main scene.
#include <memory>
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

    std::shared_ptr<ItemConfigEffect> ConfigLine;
    // The current efficiency of this target; every pass replaces it.
    float Efficiency = 1;
    // The last unit the on-location actions created at the cell; sub-effects on units aim at it.
    UnitHandle CreatedUnit;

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
};
