#pragma once
// Actions of the effect families. A pass of a per-target step runs its family's lists in order; each
// action does nothing unless its column is set and calls `done` once when it has finished.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "units/Unit.h"

class Card;
class Effect;
class EffectExecuteStruct;
class HexCell;
class ItemConfigEffect;
class Player;
class Weapon;

namespace EffectActions {

// What one action of a pass acts on.
struct ActionContext {
    std::shared_ptr<ItemConfigEffect> Row;
    std::shared_ptr<EffectExecuteStruct> Exe;
    // The step's effect: the pass efficiency, and the unit the location actions created.
    Effect* Self = nullptr;
    Player* Caster = nullptr;
    // The listed side of a side-directed action.
    Player* Side = nullptr;
    // On-unit: the side list of the pass, for the side actions among the unit actions.
    std::vector<Player*> Sides;
    // The target cell (on-location) or the cell of the pass (on-unit).
    HexCell* Cell = nullptr;
    Unit::UnitHandle Target;
    // Hand cards: the hand offset of the position fields, taken once per side before the first runs.
    mutable std::optional<int> HandOffset = std::nullopt;
};
using Action = std::function<void(const ActionContext& context, std::function<void()> done)>;

// The efficiency of the pass (1 without a step).
float EfficiencyOf(const ActionContext& c);
// One error line naming the row and the field; the step goes on.
void LogBadField(const ActionContext& c, std::string_view field, std::string_view what);
// The unit held by the execution's attacker handle, dead or not; none without one.
Unit* AttackerOf(const ActionContext& c);
// The attacker while it exists and is not dead, else none.
Unit* LivingAttackerOf(const ActionContext& c);
// The target unit while it exists and is not dead, else none.
Unit* LivingTargetOf(const ActionContext& c);

// To-player: once per target side, then once per pass after the presentation.
const std::vector<Action>& ToPlayerSideActions();
const std::vector<Action>& ToPlayerBattleActions();
// On-location: once per pass at the cell.
const std::vector<Action>& LocationActions();
// On-unit: once per listed side of the unit, then on the unit.
const std::vector<Action>& UnitSideActions();
const std::vector<Action>& UnitActions();

// The row's ChangeAudioState [state group, state]; at once.
void ChangeAudioState(const ItemConfigEffect& row);

// The row's ExpandBattleField, then its ExpandBattleFieldOfCurrentMap, then `done` once.
void ExpandBattleField(const std::shared_ptr<ItemConfigEffect>& row, std::function<void()> done);

}  // namespace EffectActions
