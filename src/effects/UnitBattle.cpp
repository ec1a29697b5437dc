/*
 * Builds the row-driven actions that act around one unit: mining and objective steps, turning the
 * caster's axis, tutorial boxes on the unit's bars, and the shared battle and interface actions
 * anchored to it. The actions written out here read a field of the effect row, do nothing when it
 * is unset, and pass control on through `done`, which the early exits must reach too. Living wraps
 * those that dereference the target unit without a check of their own.
 */
#include <string>
#include <utility>

#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BattleInterfaceActions.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/OnUnitActions.h"
#include "effects/Selector.h"
#include "effects/ToPlayerActions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIGuideInfo.h"
#include "units/BaseUnitBar.h"
#include "units/CommandPointBar.h"
#include "units/Unit.h"

namespace OnUnit {

namespace {
using BattleInterface::Living;
using EffectActions::Action;
using EffectActions::ActionContext;
using Done = std::function<void()>;


// The cells a selector row picks around the unit; a row the table lacks is reported and picks none.
std::vector<HexCell*> CellsOf(const ActionContext& c, const std::string& id, Unit* unit) {
    // Tested before Selector(id) is built, so a mistyped id ends in a log entry and an empty list,
    // which callers must expect.
    if (!ConfigManager::Instance().GetConfig<ConfigSelector>()->IsIDExist(id)) {
        EffectActions::LogBadField(c, "RotateCastAxisBySelectors", fmt::format("names no selector \"{}\"", id));
        return {};
    }
    return Selector(id).SelectCells(c.Caster, unit->Cell, EffectActions::LivingAttackerOf(c));
}

// A tutorial box pinned on one of the unit's bars.
Action Guide(MyBoolPtr ItemConfigEffect::*flag, const char* prefab, const char* eventName,
             BaseUnitBar* (*barOf)(const Unit& unit)) {
    // prefab and eventName are kept as bare pointers, so they must outlive the action list; the
    // string literals passed in below do.
    return Living(EffectActions::Reads(flag, [flag, prefab, eventName, barOf](const ActionContext& c, Done done) {
        if (!MyBool::IsTrue((*c.Row).*flag)) return done();
        BaseUnitBar* bar = barOf(*c.Target->Target);
        platform::Transform* box = bar ? Factory::Instance().Create(prefab, bar->transform()) : nullptr;
        if (UIGuideInfo* guide = box ? box->gameObject()->GetComponent<UIGuideInfo>() : nullptr) {
            platform::RectTransform::GetOrAdd(box->gameObject())->SetAnchoredPosition({0, 0});
            guide->EventName = eventName;
        }
        // Reached with or without a box: the effect does not wait for the player to read the
        // guide.
        done();
    }));
}

bool RowHas(const Unit& unit, MyBoolPtr ItemConfigUnit::*flag) {
    return unit.ConfigLine && MyBool::IsTrue((*unit.ConfigLine).*flag);
}
}  // namespace

Actions Objectives() {
    return {
        Living(ToPlayerActions::AddMiningCounterAction()),
        Living(ToPlayerActions::CheckAllStageObjectivesAction()),
    };
}

Actions CastAxisBy() {
    return {
        // From the attacker toward the unit.
        Living(EffectActions::Reads(&ItemConfigEffect::RotateCastAxisByLocation, [](const ActionContext& c, Done done) {
            // With the flag unset the attacker stays null, so the test below covers the flag, a
            // dead attacker and missing cells in one go.
            Unit* attacker = MyBool::IsTrue(c.Row->RotateCastAxisByLocation) ? EffectActions::LivingAttackerOf(c) : nullptr;
            HexCell* to = c.Target->Target->Cell;
            if (attacker && attacker->Cell && to && c.Caster)
                Selector::SetPlayerAxis(c.Caster, attacker->Cell->GetDirection(to));
            done();
        })),
        Living(EffectActions::Reads(&ItemConfigEffect::RotateCastAxisBySelectors, [](const ActionContext& c, Done done) {
            const auto& list = c.Row->RotateCastAxisBySelectors;
            if (list.empty() || !c.Caster) return done();
            if (list.size() < 2) {
                EffectActions::LogBadField(c, "RotateCastAxisBySelectors", "needs a from-selector and a to-selector");
                return done();
            }
            Unit* unit = c.Target->Target;
            // The start is replaced only when the first selector picks something. With the list
            // ["-", "A"] the axis runs from the target cell to the first cell A picks; without an
            // execution, "-" leaves no start and the axis stays as it was.
            HexCell* from = c.Exe ? c.Exe->TargetCell : nullptr;
            // "-" keeps the execution's target cell as the start.
            if (const std::string id = MyString::ToText(list[0]); !id.empty() && id != "-")
                if (auto cells = CellsOf(c, id, unit); !cells.empty()) from = cells.front();
            auto to = CellsOf(c, MyString::ToText(list[1]), unit);
            if (from && !to.empty()) Selector::SetPlayerAxis(c.Caster, from->GetDirection(to.front()));
            done();
        })),
    };
}

Actions BattleAndInterface() {
    // Tells the shared actions where this unit stands in the scene, whose it is and how to run a
    // sub-effect row on it. The lambdas dereference the target, which is why the loop below wraps
    // the actions in Living.
    BattleInterface::Anchor anchor{
        [](const ActionContext& c) { return c.Target->Target->transform(); },
        [](const ActionContext& c) { return c.Target->Target->Owner; },
        [](const ActionContext& c, const std::shared_ptr<ItemConfigEffect>& row) {
            return c.Self->Co_UnitSubOnce(c.Exe, c.Caster, c.Target, row, true);
        },
    };
    Actions all;
    for (auto& action : BattleInterface::BattleAndInterface(anchor)) all.push_back(Living(std::move(action)));
    // A constant follows the efficiency even once the unit has died.
    all.push_back(ToPlayerActions::SetValEqualsToEfficiencyAction());
    // The attack and rank guides hang on the same property bar; RowHas is asked first, so the
    // pointer is read just for units whose row promises that bar.
    all.push_back(Guide(&ItemConfigEffect::ShowGuideAttackInfo, "GuideAttackInfo", "OnPlayerReadGuideAttackInfo",
                        [](const Unit& u) { return RowHas(u, &ItemConfigUnit::IsHavePropertyBar) ? u.UIPropertyBar : nullptr; }));
    all.push_back(Guide(&ItemConfigEffect::ShowGuideRankInfo, "GuideRankInfo", "OnPlayerReadGuideRankInfo",
                        [](const Unit& u) { return RowHas(u, &ItemConfigUnit::IsHavePropertyBar) ? u.UIPropertyBar : nullptr; }));
    // The return type is spelled out so that the lambda converts to the function pointer Guide
    // takes, even if the field has a more derived bar type.
    all.push_back(Guide(&ItemConfigEffect::ShowGuideCPInfo, "GuideCommandPointInfo", "OnPlayerReadGuideCPInfo",
                        [](const Unit& u) -> BaseUnitBar* {
                            return RowHas(u, &ItemConfigUnit::IsHaveCommandPoint) ? u.UICommandPointBar : nullptr;
                        }));
    // No row flag guards the buff bar; a null pointer is what keeps the box away here.
    all.push_back(Guide(&ItemConfigEffect::ShowGuideBuffInfo, "GuideBuffInfo", "OnPlayerReadGuideBuffInfo",
                        [](const Unit& u) { return u.UIBuffBar; }));
    return all;
}

}  // namespace OnUnit
