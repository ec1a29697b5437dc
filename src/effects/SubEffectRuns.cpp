/*
 * Starts the effect rows that another row names as its sub-effects, and lets the caller wait for
 * them. Callers can gather targets with PickUnits or PickCells, pass a unit to StartGroupEffect or
 * StartRelativeEffect, and give the resulting handle to Ended. An empty handle means that nothing
 * started, and Ended counts it as finished, so a row that could not run does not hold up the
 * waiting routine. RunJoined is the counterpart for an action's own steps, and keeps their handle
 * in the execution's EffectsProgress list.
 */
#include "effects/SubEffectRuns.h"

#include <utility>

#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/PresentationTables.h"
#include "effects/EffectManager.h"
#include "effects/Filter.h"
#include "effects/RowCheck.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"

// A config that yields no sub-effect gives an empty handle, the same result the callers below
// return for a row they refuse.
Effect::StepHandle Effect::Co_OnUnitStepOnce(const ExePtr& exe, Player* caster, const UnitHandle& unit,
                                             const RowPtr& subConfig, bool isAddToEXEEffectsProgress) {
    auto sub = MakeSub(subConfig);
    if (!sub) return std::nullopt;
    return Start(exe, sub->Co_StartPlayEffectOnUnit(caster, unit, exe, false), isAddToEXEEffectsProgress);
}

namespace SubEffectRuns {
namespace {
std::shared_ptr<ItemConfigEffect> EffectRowOf(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigEffect>();
    return table ? table->GetItem(id) : nullptr;
}

std::string TargetTypeOf(const ItemConfigEffect& row) { return MyString::ToText(row.TargetType); }
}  // namespace

std::string Entry(const std::vector<MyStringPtr>& list, std::size_t index) {
    return index < list.size() ? MyString::ToText(list[index]) : std::string();
}

std::vector<HexCell*> PickCells(const Context& c, std::string_view field, const std::string& selectorID) {
    if (!IsKnownSelector(c, field, selectorID)) return {};
    return Selector(selectorID).SelectCells(c.Caster, c.Cell, AttackerOf(c));
}

UnitHandles PickUnits(const Context& c, std::string_view field, const std::string& selectorID,
                      const std::string& filterID) {
    UnitHandles units;
    // Both ids are checked before a Selector or Filter is built from them, so an unknown id ends
    // as an empty list.
    if (!IsKnownSelector(c, field, selectorID) || !IsKnownFilter(c, field, filterID)) return units;
    Unit* attacker = AttackerOf(c);
    auto cells = Selector(selectorID).SelectCells(c.Caster, c.Cell, attacker);
    // Handles are kept instead of raw Unit pointers because a unit can be gone by the time its
    // step starts; later code tests Target first.
    for (Unit* unit : Filter(filterID).FilterCells(cells, attacker, c.Caster)) units.push_back(unit->Pointer);
    return units;
}

Effect::StepHandle StartGroupEffect(const Context& c, const std::string& id, const Unit::UnitHandle& unit) {
    if (!c.Self || !c.Exe) return std::nullopt;
    if (id == c.Row->ID) {
        // A row teleporting the units it moves again would never end.
        Unit* target = unit ? unit->Target : nullptr;
        Logger::LogError("检测到传送单位的子效果死循环，id：" + (target ? target->gameObject()->name() : std::string()));
        return std::nullopt;
    }
    auto row = EffectRowOf(id);
    if (!row) return std::nullopt;
    return c.Self->Co_OnUnitStepOnce(c.Exe, c.Caster, unit, row, true);
}

Effect::StepHandle StartRelativeEffect(const Context& c, const std::string& id, const Unit::UnitHandle& unit) {
    if (!c.Self || !c.Exe) return std::nullopt;
    auto row = EffectRowOf(id);
    if (!row) return std::nullopt;
    const std::string type = TargetTypeOf(*row);
    // An empty type, "Unit" and anything that begins with "Player" go on without a cell; all other
    // types need the unit's current cell.
    const bool isOnCell = !type.empty() && !type.starts_with("Player") && type != "Unit";
    // A cell row for a unit that is gone has no cell to land on.
    if (isOnCell && !(unit && unit->Target && unit->Target->Cell)) return std::nullopt;
    return c.Self->Co_UnitReallyAliveSubOnce(c.Exe, c.Caster, unit, nullptr, row, true);
}

platform::WaitUntil Ended(const Effect::StepHandle& step) {
    // The lambda holds its own copy of the handle, so the wait does not depend on the caller's
    // variable.
    return platform::WaitUntil{[step] { return !step || !step->IsRunning(); }};
}

void RunJoined(const Context& c, platform::Routine (*routine)(Context, Done), Done done) {
    // Without a host, done runs before this function returns; otherwise it moves into the routine,
    // which then has to call it.
    if (!c.Exe || !c.Exe->Binder) return done();
    platform::RoutineHandle handle = c.Exe->Binder->StartCoroutine(routine(c, std::move(done)));
    if (!c.Exe->EffectsProgress) c.Exe->EffectsProgress = std::make_shared<std::vector<platform::RoutineHandle>>();
    c.Exe->EffectsProgress->push_back(handle);
}

}  // namespace SubEffectRuns
