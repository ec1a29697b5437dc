/*
 * Builds the action lists that change a living unit's command points, aim shots, marks and fog at
 * its cell, change its pylon feedback weapons and order attacks. Shots, marks and fog come from
 * ShotActions, which takes its place from the small cell functions defined here. Lists of point
 * ids or attack targets go through RunStepsInOrder, one step waiting for the last, and the steps
 * test their units again because an earlier step can kill or remove them.
 */
#include "effects/OnUnitActions.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/StepsInOrder.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Effect.h"
#include "effects/RowCheck.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "effects/ShotActions.h"
#include "platform/engine/Transform.h"
#include "units/Unit.h"

namespace OnUnit {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;
using Step = std::function<void(std::size_t index, Done next)>;

// The cell is read at the moment of the call, so a unit that has moved is found where it now
// stands. Null means there is no living target.
HexCell* UnitCellNow(const ActionContext& c) {
    Unit* unit = EffectActions::LivingTargetOf(c);
    return unit ? unit->Cell : nullptr;
}
// The cell of the pass, for a unit that is alive.
HexCell* PassCell(const ActionContext& c) { return EffectActions::LivingTargetOf(c) ? c.Cell : nullptr; }
// The position comes from the unit itself and the cell argument is ignored. The target is
// dereferenced directly, so it must be present when this is called.
platform::Vector3 UnitPosition(const ActionContext& c, HexCell*) { return c.Target->Target->transform()->position(); }

// The row states the opposite, that an attack needs points, so a field that does not read as true
// means the points are ignored.
bool IsIgnoreAttackPoint(const ActionContext& c) { return !MyBool::IsTrue(c.Row->IsAttackNeedAttackPoint); }

std::vector<std::string> Texts(const std::vector<MyStringPtr>& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(MyString::ToText(s));
    return out;
}

// Each id in turn: the unit's points of that id change by the delta of its text on their count.
void ChangePoints(const ActionContext& c, std::vector<std::string> ids, std::function<int(std::size_t, int)> delta,
                  Done done) {
    // The steps may run after this function returns, so they hold the handle and a shared list,
    // not the context reference.
    auto target = c.Target;
    auto list = std::make_shared<const std::vector<std::string>>(std::move(ids));
    Step step([target, list, delta = std::move(delta)](std::size_t i, Done next) {
        // A unit that is gone leaves the remaining ids; a dead one still takes them.
        if (!target || !target->Target) return next();
        Unit* unit = target->Target;
        const std::string& id = (*list)[i];
        // The count is read when the step runs. An id listed twice therefore has its second delta
        // worked out from the count left by the first.
        unit->AddCommandPoint(id, delta(i, unit->GetCommandPointsCount(id)), std::move(next));
    });
    RunStepsInOrder(list->size(), std::move(step), std::move(done));
}

// The unit attacks each cell in turn while it lives.
void AttackCells(const ActionContext& c, std::vector<HexCell*> cells, Done done) {
    auto target = c.Target;
    // Read before the steps are built, since they do not keep the context.
    const bool isIgnore = IsIgnoreAttackPoint(c);
    auto list = std::make_shared<const std::vector<HexCell*>>(std::move(cells));
    Step step([target, list, isIgnore](std::size_t i, Done next) {
        // Once the attacker is dead the remaining steps only pass control on, so the run still
        // reaches done.
        if (Effect::IsUnitDead(target)) return next();
        target->Target->Attack((*list)[i], std::move(next), isIgnore, false);
    });
    RunStepsInOrder(list->size(), std::move(step), std::move(done));
}

// The unit attacks each kept unit in turn, skipping a dead attacker or target.
void AttackUnits(const ActionContext& c, const std::vector<Unit*>& units, Done done) {
    auto attacker = c.Target;
    const bool isIgnore = IsIgnoreAttackPoint(c);
    auto list = std::make_shared<std::vector<Unit::UnitHandle>>();
    // Raw pointers are turned into handles up front, because a unit may be gone by the time its
    // step comes. The incoming list must hold no null, as each entry is dereferenced here.
    for (Unit* unit : units) list->push_back(unit->Pointer);
    Step step([attacker, list, isIgnore](std::size_t i, Done next) {
        const Unit::UnitHandle& defender = (*list)[i];
        if (Effect::IsUnitDead(attacker) || Effect::IsUnitDead(defender)) return next();
        BattleManager::Instance().ShortcutAttackUnit(attacker, defender, std::move(next), isIgnore);
    });
    RunStepsInOrder(list->size(), std::move(step), std::move(done));
}
}  // namespace

Actions CommandPoints() {
    return {
        EffectActions::Reads(&ItemConfigEffect::AddCommandPoints, [](const ActionContext& c, Done done) {
            const auto& counts = c.Row->AddCommandPointsCount;
            if (c.Row->AddCommandPoints.empty() || !EffectActions::LivingTargetOf(c)) return done();
            // An empty count list is refused here because the lookup below takes size() - 1, which
            // would wrap around for size zero.
            if (counts.empty()) {
                EffectActions::LogBadField(c, "AddCommandPointsCount", "needs one operator text at least");
                return done();
            }
            const float efficiency = EffectActions::EfficiencyOf(c);
            auto texts = std::make_shared<const std::vector<std::string>>(Texts(counts));
            // With three ids and two texts, index 0 takes text 0, index 1 takes text 1, and index
            // 2 also takes text 1 through min(2, 1).
            ChangePoints(c, Texts(c.Row->AddCommandPoints),
                         [texts, efficiency](std::size_t i, int current) {
                             // The last text serves the ids past the end of the list.
                             const std::string& text = (*texts)[std::min(i, texts->size() - 1)];
                             // Efficiency scales the change, not the resulting count: a delta of 4
                             // at efficiency 1.5 adds 6.
                             return Util::Float2Int(efficiency *
                                                    static_cast<float>(Util::GetDeltaNumber(text, current)));
                         },
                         std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::ClearCommandPoints, [](const ActionContext& c, Done done) {
            const std::string id = MyString::ToText(c.Row->ClearCommandPoints);
            if (id.empty() || !EffectActions::LivingTargetOf(c)) return done();
            std::vector<std::string> ids;
            // A lone "-" selects every id in the command point table; other text is taken as one
            // id.
            if (id == "-") {
                for (const auto& [rowID, row] : ConfigManager::Instance().GetConfig<ConfigCommandPoint>()->GetAllItems())
                    ids.push_back(rowID);
            } else {
                ids.push_back(id);
            }
            // Clearing uses the same stepwise path as adding, so each change is waited for.
            // Efficiency plays no part here.
            ChangePoints(c, std::move(ids), [](std::size_t, int current) { return Util::GetDeltaNumber("*0", current); },
                         std::move(done));
        }),
    };
}

Actions ShotsAtUnit() {
    using namespace ShotActions;
    // The air drop uses the cell of the pass, while the others use the cell the unit stands on
    // now; the two can differ.
    return {ProjectileAt(UnitCellNow, UnitPosition), LaserAt(UnitCellNow, UnitPosition), AirDropAt(PassCell),
            TemporaryWeaponAt(UnitCellNow)};
}

Actions CellMarks() {
    using namespace ShotActions;
    return {
        TacticalLocation(UnitCellNow),
        PlayerBaseLine(UnitCellNow),
        OpponentBaseLine(UnitCellNow),
        CasterBaseLine(UnitCellNow),
        EffectActions::Reads(&ItemConfigEffect::IsSetUnitOwnerBaseLine, [](const ActionContext& c, Done done) {
            const auto& flag = c.Row->IsSetUnitOwnerBaseLine;
            // The flag has three states. An unset one does nothing, while false is a real value
            // that is handed on to SetBaseLine.
            std::optional<bool> value = flag ? flag->TBool() : std::nullopt;
            HexCell* cell = value ? UnitCellNow(c) : nullptr;
            if (cell) {
                // A unit without an owner counts as not belonging to the main player.
                Player* owner = c.Target->Target->Owner;
                SetBaseLine(cell, owner && owner->IsMainPlayer(), *value);
            }
            done();
        }),
    };
}

Actions Fog() {
    using namespace ShotActions;
    return {FogInRadius(UnitCellNow), FogInCustomShape(UnitCellNow), FogInRay(UnitCellNow)};
}

Actions PylonFeedbackWeapons() {
    return {
        EffectActions::Reads(&ItemConfigEffect::AddPylonFeedbackWeaponsToUnit, [](const ActionContext& c, Done done) {
            // An empty list gives a null unit, so the one test below covers both nothing to add
            // and no living target.
            Unit* unit = c.Row->AddPylonFeedbackWeaponsToUnit.empty() ? nullptr : EffectActions::LivingTargetOf(c);
            if (unit) unit->AddPylonFeedbackWeapons(Texts(c.Row->AddPylonFeedbackWeaponsToUnit));
            done();
        }),
        EffectActions::Reads(&ItemConfigEffect::RemovePylonFeedbackWeaponsToUnit, [](const ActionContext& c, Done done) {
            Unit* unit = c.Row->RemovePylonFeedbackWeaponsToUnit.empty() ? nullptr : EffectActions::LivingTargetOf(c);
            if (unit) unit->RemovePylonFeedbackWeapons(Texts(c.Row->RemovePylonFeedbackWeaponsToUnit));
            done();
        }),
    };
}

Actions AttackOrders() {
    return {
        EffectActions::Reads(&ItemConfigEffect::MakeAttackerAttackUnit, [](const ActionContext& c, Done done) {
            // The attacker comes from the context and the target is the one attacked; both must be
            // living or the order is dropped.
            Unit* attacker = MyBool::IsTrue(c.Row->MakeAttackerAttackUnit) ? EffectActions::LivingAttackerOf(c) : nullptr;
            if (!attacker || !EffectActions::LivingTargetOf(c)) return done();
            BattleManager::Instance().ShortcutAttackUnit(attacker->Pointer, c.Target, std::move(done),
                                                         IsIgnoreAttackPoint(c));
        }),
        EffectActions::Reads(&ItemConfigEffect::MakeUnitAttackWithSF, [](const ActionContext& c, Done done) {
            // The first entry is a selector id and the optional second a filter id. With one entry
            // the unit attacks the selected cells; with two it attacks the units the filter keeps
            // on them. Further entries are not read.
            const auto& entries = c.Row->MakeUnitAttackWithSF;
            Unit* unit = entries.empty() ? nullptr : EffectActions::LivingTargetOf(c);
            if (!unit) return done();
            const std::string selectorID = MyString::ToText(entries[0]);
            // The id is tested before a Selector is built from it, and an unknown one ends the
            // action.
            if (!EffectActions::IsKnownSelector(c, "MakeUnitAttackWithSF", selectorID)) return done();
            Selector selector(selectorID);
            std::vector<HexCell*> cells = selector.SelectCells(unit->Owner, unit->Cell, unit);
            if (cells.empty()) return done();
            if (entries.size() == 1) return AttackCells(c, std::move(cells), std::move(done));
            std::vector<Unit*> units = Filter(MyString::ToText(entries[1])).FilterCells(cells, unit, unit->Owner);
            AttackUnits(c, units, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::MakeUnitAttackNearestTarget, [](const ActionContext& c, Done done) {
            Unit* unit = MyBool::IsTrue(c.Row->MakeUnitAttackNearestTarget) ? EffectActions::LivingTargetOf(c) : nullptr;
            if (!unit) return done();
            auto cells = CellManager::Instance().GetPossibleAttackCells(unit, true, false);
            if (!cells || cells->empty()) return done();
            HexCell* nearest = nullptr;
            // Cells at this distance or beyond are never picked, hence the null test after the
            // loop. With distances 3, 2, 2 the second cell wins and the third does not replace it.
            int best = 999999;
            for (HexCell* cell : *cells) {
                // Only a strictly nearer cell replaces the first one found.
                const int distance = CellManager::GetDirectDistance(cell, unit->Cell);
                if (distance < best) {
                    best = distance;
                    nearest = cell;
                }
            }
            if (!nearest) return done();
            // The order is aimed at the cell, not at a particular unit on it.
            ShotActions::AttackCell(unit, nearest, IsIgnoreAttackPoint(c), std::move(done));
        }),
    };
}

}  // namespace OnUnit
