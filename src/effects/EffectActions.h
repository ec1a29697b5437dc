#pragma once
// Actions of the effect families. A pass of a per-target step runs its family's lists in order; each
// action does nothing unless its column is set and calls `done` once when it has finished. An action
// may name the columns it reads, and a pass then runs only the actions its row asks for.
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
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
using Body = std::function<void(const ActionContext& context, std::function<void()> done)>;
// Whether a row asks anything of an action: false only when the action would do nothing but call back.
using RowTest = std::function<bool(const ItemConfigEffect& row)>;

class Action {
public:
    Action() = default;
    // Without a test the action runs for every row.
    template <class F>
        requires(!std::same_as<std::decay_t<F>, Action> &&
                 std::is_invocable_v<const F&, const ActionContext&, std::function<void()>>)
    Action(F body) : m_body(std::move(body)) {}
    Action(RowTest asks, Body body) : m_body(std::move(body)), m_asks(std::move(asks)) {}

    void operator()(const ActionContext& context, std::function<void()> done) const {
        m_body(context, std::move(done));
    }
    bool IsAskedBy(const ItemConfigEffect& row) const { return !m_asks || m_asks(row); }
    // Another body that does nothing more than this one for a row that does not ask for it.
    Action Around(Body body) const { return Action(m_asks, std::move(body)); }

private:
    Body m_body;
    RowTest m_asks;
};

// A column holds something: a value, or a list with entries.
template <class T>
bool Holds(const std::shared_ptr<T>& cell) {
    return cell != nullptr;
}
template <class T>
bool Holds(const std::vector<T>& cells) {
    return !cells.empty();
}
// The row asks when any of the columns holds something.
template <class... Columns>
RowTest AnyOf(Columns... columns) {
    return [=](const ItemConfigEffect& row) { return (Holds(row.*columns) || ...); };
}
// An action that reads only these columns to decide whether it acts.
inline Action Reads(RowTest asks, Body body) { return Action(std::move(asks), std::move(body)); }
template <class Column>
    requires std::is_member_object_pointer_v<Column>
Action Reads(Column column, Body body) {
    return Action(AnyOf(column), std::move(body));
}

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

// The lists, and the actions of one that a row asks for, in list order; built at the row's first
// use and kept while the row lives.
enum class ActionList { ToPlayerSide, ToPlayerBattle, Location, UnitSide, Unit };
using ActionTable = std::vector<const Action*>;
const ActionTable& ActionsFor(const std::shared_ptr<ItemConfigEffect>& row, ActionList list);
// Every pass runs every action of its lists, asked for or not (to compare the two).
void SetRunEveryAction(bool isEvery);

// The row's ChangeAudioState [state group, state]; at once.
void ChangeAudioState(const ItemConfigEffect& row);

// The row's ExpandBattleField, then its ExpandBattleFieldOfCurrentMap, then `done` once.
void ExpandBattleField(const std::shared_ptr<ItemConfigEffect>& row, std::function<void()> done);

}  // namespace EffectActions
