/*
 * Covers a unit's ties to others: links to units and cells, the effects run along them, and
 * effects passed to its father and child units. Single steps act directly, while longer sequences
 * are coroutines started through SubEffectRuns::RunJoined, and these await one sub-effect before
 * they start the next. The lambdas test that the target is alive before a coroutine starts; inside
 * it, things can change between two awaits, so lists of units and cells are copied before they are
 * walked.
 */
#include <memory>
#include <utility>

#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "effects/OnUnitActions.h"
#include "effects/RowCheck.h"
#include "effects/SubEffectRuns.h"
#include "effects/ToPlayerActions.h"
#include "units/UnitManager.h"

namespace OnUnit {
namespace {
using SubEffectRuns::Context;
using SubEffectRuns::Done;
using SubEffectRuns::UnitHandles;

// Keeps order and length: an unset cell is not dropped, so positions still match the row.
std::vector<std::string> Texts(const std::vector<MyStringPtr>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const auto& v : values) out.push_back(MyString::ToText(v));
    return out;
}

bool IsText(const MyStringPtr& v) { return !MyString::ToText(v).empty(); }

platform::Routine Co_EffectsWithLinkedUnits(Context c, Done done) {
    for (const auto& entry : c.Row->EffectsWithAllLinkedUnits) {
        if (!entry) continue;
        std::string id = MyString::ToText(entry->Str);
        // An unknown link skips this entry alone; the ones after it still run.
        if (!EffectActions::IsKnownLink(c, "EffectsWithAllLinkedUnits", id)) continue;
        // Collected before the first runner, which may make or break links.
        UnitHandles linked;
        // Asked again for each entry, since the effects of the entry before may have removed the
        // unit.
        if (Unit* unit = c.Target ? c.Target->Target : nullptr)
            for (Unit* other : unit->GetAllLinkedUnits(id)) linked.push_back(other->Pointer);
        for (const auto& other : linked) {
            // A unit that was linked when the list was taken may have died through an earlier
            // effect in this very loop.
            if (Effect::IsUnitDead(other)) continue;
            co_await c.Self->Co_UnitSub(c.Exe, c.Caster, other, c.Cell, Texts(entry->Array), "Sequence");
        }
    }
    done();
}

platform::Routine Co_EffectsWithLinkedCells(Context c, Done done) {
    for (const auto& entry : c.Row->EffectsWithAllLinkedCells) {
        if (!entry) continue;
        std::string id = MyString::ToText(entry->Str);
        if (!EffectActions::IsKnownLink(c, "EffectsWithAllLinkedCells", id)) continue;
        std::vector<HexCell*> cells;
        // The cells are fixed for this entry before its first effect runs, as with the units
        // above.
        if (Unit* unit = c.Target ? c.Target->Target : nullptr) cells = unit->GetAllLinkedCells(id);
        for (HexCell* cell : cells)
            co_await c.Self->Co_LocationSub(c.Exe, c.Caster, cell, Texts(entry->Array), "Sequence");
    }
    done();
}

// Each id on each related unit, strictly one after another; the list as it was when the action began.
platform::Routine Co_EffectsOnRelatives(const Context& c, UnitHandles relatives, std::vector<std::string> ids) {
    // For relatives A and B and ids X and Y the order is A-X, A-Y, B-X, B-Y. The context comes by
    // reference, which holds because the callers await this coroutine and keep their own copy in
    // their frames meanwhile.
    for (const auto& relative : relatives)
        for (const std::string& id : ids)
            co_await SubEffectRuns::Ended(SubEffectRuns::StartRelativeEffect(c, id, relative));
}

platform::Routine Co_FatherEffects(Context c, Done done) {
    // Passing the list by value copies it, so an effect that adds or drops a father cannot upset
    // the loop. The target is dereferenced unchecked, relying on the test made before RunJoined.
    co_await Co_EffectsOnRelatives(c, c.Target->Target->FatherUnitList, Texts(c.Row->ExecuteEffectToAllFatherUnits));
    done();
}

platform::Routine Co_ChildEffects(Context c, Done done) {
    co_await Co_EffectsOnRelatives(c, c.Target->Target->ChildUnitList, Texts(c.Row->ExecuteEffectToAllChildUnits));
    done();
}
}  // namespace

Actions Links() {
    return {
        EffectActions::Reads(&ItemConfigEffect::EstablishLinkBetweenAttackerAndUnit, [](const Context& c, Done done) {
            if (!IsText(c.Row->EstablishLinkBetweenAttackerAndUnit) || Effect::IsUnitDead(c.Target)) return done();
            Unit* attacker = EffectActions::LivingAttackerOf(c);
            std::string id = MyString::ToText(c.Row->EstablishLinkBetweenAttackerAndUnit);
            // The attacker is one end of the link, so without a living one the id is not even
            // looked up.
            if (!attacker || !EffectActions::IsKnownLink(c, "EstablishLinkBetweenAttackerAndUnit", id)) return done();
            UnitManager::Instance().CreateLink(id, attacker, c.Caster, attacker, c.Target->Target, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::EstablishLinkBetweenAttackerAndPosition, [](const Context& c, Done done) {
            const auto& link = c.Row->EstablishLinkBetweenAttackerAndPosition;
            // The order matters: link is dereferenced for its id only after it is known to be set.
            if (!link || Effect::IsUnitDead(c.Target) ||
                !EffectActions::IsKnownLink(c, "EstablishLinkBetweenAttackerAndPosition", MyString::ToText(link->Str)))
                return done();
            // Once per pass here, not once per side.
            static const auto toPosition = ToPlayerActions::EstablishLinkBetweenAttackerAndPosition();
            // The action list is built on first use and kept for later calls; its first entry does
            // the linking and takes over `done`.
            toPosition.front()(c, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::DestroyAllLinksLinkedWithUnit, [](const Context& c, Done done) {
            // An empty cell reads as an empty text: it asks for nothing; "-" names every link.
            if (!IsText(c.Row->DestroyAllLinksLinkedWithUnit) || Effect::IsUnitDead(c.Target)) return done();
            std::string id = MyString::ToText(c.Row->DestroyAllLinksLinkedWithUnit);
            if (!EffectActions::IsKnownLink(c, "DestroyAllLinksLinkedWithUnit", id)) return done();
            UnitManager::Instance().DestroyAllLinksLinkedWithUnit(id, c.Target->Target, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::EffectsWithAllLinkedUnits, [](const Context& c, Done done) {
            // Self is required because the coroutine starts its sub-effects through it.
            if (c.Row->EffectsWithAllLinkedUnits.empty() || Effect::IsUnitDead(c.Target) || !c.Self) return done();
            SubEffectRuns::RunJoined(c, Co_EffectsWithLinkedUnits, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::EffectsWithAllLinkedCells, [](const Context& c, Done done) {
            if (c.Row->EffectsWithAllLinkedCells.empty() || Effect::IsUnitDead(c.Target) || !c.Self) return done();
            SubEffectRuns::RunJoined(c, Co_EffectsWithLinkedCells, std::move(done));
        }),
    };
}

Actions Relatives() {
    return {
        EffectActions::Reads(&ItemConfigEffect::CreateNewSFEWithUnitAsCreator, [](const Context& c, Done done) {
            const auto& e = c.Row->CreateNewSFEWithUnitAsCreator;
            if (e.empty() || Effect::IsUnitDead(c.Target) || !c.Exe) return done();
            // Three entries are read below by index, so a shorter list is reported and ends here;
            // extra entries are ignored.
            if (e.size() < 3) {
                EffectActions::LogBadField(c, "CreateNewSFEWithUnitAsCreator", "needs a selector, a filter and an effect id");
                return done();
            }
            std::string selector = MyString::ToText(e[0]), filter = MyString::ToText(e[1]);
            if (!EffectActions::IsKnownSelector(c, "CreateNewSFEWithUnitAsCreator", selector) ||
                !EffectActions::IsKnownFilter(c, "CreateNewSFEWithUnitAsCreator", filter))
                return done();
            Unit* unit = c.Target->Target;
            // The execution may report none or finish before it returns: `done` once either way.
            auto once = std::make_shared<Done>(std::move(done));
            auto finish = [once](const EffectManager::ExePtr&) {
                // Copies of finish share one callback. It is moved out and cleared before the
                // call, so a second report, even one made from inside d, finds it empty; the
                // clearing is explicit because a moved-from std::function is not guaranteed to be
                // empty.
                if (!*once) return;
                Done d = std::move(*once);
                *once = nullptr;
                d();
            };
            // The unit stands in both unit arguments and lends its cell and first weapon; caster,
            // source card and efficiency carry over from the current context.
            EffectManager::Instance().CreateEffect(selector, filter, MyString::ToText(e[2]), unit->Cell, c.Caster,
                                                   c.Exe->SourceCard, unit, unit, unit->GetFirstWeapon(),
                                                   EffectActions::EfficiencyOf(c), nullptr, finish);
        }),
        EffectActions::Reads(&ItemConfigEffect::ExecuteEffectToAllFatherUnits, [](const Context& c, Done done) {
            if (c.Row->ExecuteEffectToAllFatherUnits.empty() || Effect::IsUnitDead(c.Target) || !c.Self) return done();
            SubEffectRuns::RunJoined(c, Co_FatherEffects, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::ExecuteEffectToAllChildUnits, [](const Context& c, Done done) {
            if (c.Row->ExecuteEffectToAllChildUnits.empty() || Effect::IsUnitDead(c.Target) || !c.Self) return done();
            SubEffectRuns::RunJoined(c, Co_ChildEffects, std::move(done));
        }),
    };
}

}  // namespace OnUnit
