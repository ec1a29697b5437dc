/*
 * Carries out the effect columns that reach past the side itself: world enhancements, links, unit
 * buff events and pylons. Much of this work finishes later, so `done` is passed along in one of
 * two ways. Steps that can affect one another run in order, the next starting when the previous
 * calls back. Healing and damage to pylons start together, and a shared counter reports once the
 * last has answered.
 */
#include "effects/ToPlayerActions.h"
#include "effects/UnitEventChain.h"

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "core/ExtendFunc.h"
#include "core/StepsInOrder.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/WorldEnhancementContainer.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Warhead.h"

namespace ToPlayerActions {

namespace {
using EffectActions::ActionContext;
using EffectActions::EfficiencyOf;
using EffectActions::Action;
using EffectActions::LogBadField;
using Done = std::function<void()>;


bool IsText(const MyStringPtr& s) { return !MyString::ToText(s).empty(); }

// Calls `done` once `count` callbacks have come back; at once for none.
Done AfterAll(std::size_t count, Done done) {
    if (count == 0) {
        done();
        return [] {};
    }
    // The count is shared because the callback is copied to each receiver; separate counts would
    // never meet. With 3 receivers it goes 2, 1, 0 and the third call runs `done`. A receiver that
    // does not call back leaves the step waiting.
    auto left = std::make_shared<std::size_t>(count);
    return [left, done = std::move(done)] {
        if (--*left == 0) done();
    };
}

// One element after the other, each when the previous one has called back.
void AttachAll(const ActionContext& c, Done done) {
    RunStepsInOrder(
        c.Row->AttachWorldEnhancements.size(),
        [c](std::size_t index, std::function<void()> next) {
            const auto& element = c.Row->AttachWorldEnhancements[index];
            if (!element) return next();
            const std::string id = MyString::ToText(element->BuffID);
            // Read when this element's turn comes, not up front. An id listed twice therefore sees
            // the stacks its first entry has already added.
            const int stacks = element->CalculateIncreasedStacks(c.Side->GetWorldEnhancementStacks(id), EfficiencyOf(c));
            c.Side->AddWorldEnhancement(id, stacks, [c, id, next = std::move(next)] {
                // Recorded whatever the stacks were: a card bound to the enhancement finds it by this list.
                if (c.Exe) c.Exe->CreatedWorldEnhancement[c.Side].push_back(id);
                next();
            });
        },
        std::move(done));
}

// One stack of a random removable enhancement at a time, until `count` are gone or none is left.
void RemoveRandomly(Player* side, int count, Done done) {
    RunStepsInOrder(
        [side, count](std::size_t removed, std::function<void()> next) {
            // The step index doubles as the number removed so far, and returning false ends the
            // run. A count of 3 with two removable stacks removes two and stops at the third step;
            // a count of 0 or less removes none.
            if (static_cast<int>(removed) >= count || !side->WorldEnhancementContainer) return false;
            // Fetched anew for each stack, since the previous removal may have used up an
            // enhancement.
            auto ids = side->WorldEnhancementContainer->GetRemoveableWorldEnhancementsList();
            if (!ids || ids->empty()) return false;
            const std::string id =
                (*ids)[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(ids->size())))];
            side->WorldEnhancementContainer->RemoveWorldEnhancement(id, 1, std::move(next));
            return true;
        },
        std::move(done));
}

// The side's units one at a time: the world enhancements hear the event for the unit, then its buffs.
void TriggerUnits(std::shared_ptr<std::vector<Unit::UnitHandle>> units, const std::string& name, Done done) {
    RunStepsInOrder(
        units->size(),
        [units, name](std::size_t index, std::function<void()> next) {
            // Tested at the unit's own turn, because an event for an earlier unit may have killed
            // it. The list holds handles for the same reason.
            if (Effect::IsUnitDead((*units)[index])) return next();
            EffectActions::TriggerOwnerThenUnit((*units)[index], name, std::move(next));
        },
        std::move(done));
}
}  // namespace

Actions AttachWorldEnhancements() {
    return {EffectActions::Reads(&ItemConfigEffect::AttachWorldEnhancements, [](const ActionContext& c, Done done) {
        AttachAll(c, std::move(done));
    })};
}

Actions RemoveWorldEnhancementsRandomly() {
    return {EffectActions::Reads(&ItemConfigEffect::RemoveWorldEnhancementsRandomly, [](const ActionContext& c, Done done) {
        RemoveRandomly(c.Side, MyInt::ToIntOrZero(c.Row->RemoveWorldEnhancementsRandomly), std::move(done));
    })};
}

Actions EstablishLinkBetweenAttackerAndPosition() {
    return {EffectActions::Reads(&ItemConfigEffect::EstablishLinkBetweenAttackerAndPosition, [](const ActionContext& c, Done done) {
        const auto& link = c.Row->EstablishLinkBetweenAttackerAndPosition;
        // Must come before the attacker's target is read further down. Without a living attacker
        // the step simply goes on.
        if (!link || !c.Exe || Effect::IsUnitDead(c.Exe->Attacker)) return done();
        float xyz[3] = {0, 0, 0};
        bool isRead = link->Array.size() >= 3;
        // Stops at the first text that is not a number, and does not start if there are fewer than
        // three. Elements after the third are ignored.
        for (std::size_t i = 0; isRead && i < 3; ++i)
            isRead = CellConvert::TryReadFloat(MyString::ToText(link->Array[i]), xyz[i]);
        if (!isRead) {
            // A position needs all three coordinates; without them no link is drawn.
            Logger::LogError(fmt::format("Effect \"{}\": EstablishLinkBetweenAttackerAndPosition needs three numbers "
                                         "for the position",
                                         c.Row->ID));
            return done();
        }
        Unit* attacker = c.Exe->Attacker->Target;
        UnitManager::Instance().CreateLink(MyString::ToText(link->Str), attacker, c.Caster, attacker,
                                           platform::Vector3{xyz[0], xyz[1], xyz[2]}, std::move(done));
    })};
}

Actions TriggerUnitBuff() {
    return {EffectActions::Reads(&ItemConfigEffect::TriggerUnitBuff, [](const ActionContext& c, Done done) {
        if (!IsText(c.Row->TriggerUnitBuff)) return done();
        auto units = std::make_shared<std::vector<Unit::UnitHandle>>();
        // The units are gathered once, so one that joins the side during the events is not
        // visited.
        for (Unit* unit : UnitManager::Instance().GetMyUnits(c.Side)) units->push_back(unit->Pointer);
        TriggerUnits(units, MyString::ToText(c.Row->TriggerUnitBuff), std::move(done));
    })};
}

// An action aimed at a unit names it to the world enhancements it triggers.
static Player::TriggerArgs TriggerArgsOf(const ActionContext& c) {
    if (!c.Target) return {};
    // The target fills the first argument and the second stays empty. `std::any` keeps the exact
    // type of `c.Target`, so a reader must cast to that same type.
    return {std::any(c.Target), std::any()};
}

Action TriggerPlayerWorldEnhancementSelfOnlyAction() {
    return EffectActions::Reads(&ItemConfigEffect::TriggerPlayerWorldEnhancementSelfOnly, [](const ActionContext& c, Done done) {
        if (!IsText(c.Row->TriggerPlayerWorldEnhancementSelfOnly)) return done();
        c.Side->TriggerWorldEnhancementToSelfOnly(MyString::ToText(c.Row->TriggerPlayerWorldEnhancementSelfOnly),
                                                  std::move(done), TriggerArgsOf(c));
    });
}

Actions TriggerPlayerWorldEnhancement() {
    return {
        EffectActions::Reads(&ItemConfigEffect::TriggerPlayerWorldEnhancement, [](const ActionContext& c, Done done) {
            if (!IsText(c.Row->TriggerPlayerWorldEnhancement)) return done();
            c.Side->TriggerWorldEnhancement(MyString::ToText(c.Row->TriggerPlayerWorldEnhancement), std::move(done),
                                            TriggerArgsOf(c));
        }),
        TriggerPlayerWorldEnhancementSelfOnlyAction(),
    };
}

Action HealToPylonsAction() {
    return EffectActions::Reads(&ItemConfigEffect::HealToPylons, [](const ActionContext& c, Done done) {
        const int amount = MyInt::ToIntOrZero(c.Row->HealToPylons);
        if (amount <= 0) return done();
        std::vector<Unit*> pylons = c.Side->GetPylonList();
        // With no pylons this calls `done` at once and the loop below does nothing. Otherwise each
        // pylon gets the full amount, not a share: 10 for 3 pylons heals 10 apiece.
        Done one = AfterAll(pylons.size(), std::move(done));
        for (Unit* pylon : pylons) pylon->Heal(amount, one, true, false);
    });
}

Action DamageToPylonsAction(bool isByAttacker) {
    return EffectActions::Reads(&ItemConfigEffect::DamageToPylons, [isByAttacker](const ActionContext& c, Done done) {
        const auto& warhead = c.Row->DamageToPylons;
        if (!warhead) return done();
        std::vector<Unit*> pylons = c.Side->GetPylonList();
        Done one = AfterAll(pylons.size(), std::move(done));
        const std::string id = MyString::ToText(warhead->WarheadID);
        const std::string damage = MyString::ToText(warhead->Damage);
        Card* source = c.Exe ? c.Exe->SourceCard : nullptr;
        // Needs both the caller's request and an attacker in the execution. Otherwise the attacker
        // is null and the damage call is told so by the negated flag.
        const bool hasAttacker = isByAttacker && c.Exe && c.Exe->Attacker;
        Unit* attacker = hasAttacker ? c.Exe->Attacker->Target : nullptr;
        for (Unit* pylon : pylons) {
            // Relative damage is worked out from each pylon's own health, so one text can give
            // different numbers per pylon. A pylon without a health object counts as 0.
            const int health = pylon->Health ? pylon->Health->GetValue() : 0;
            Warhead::Get(id, Util::GetDeltaNumber(damage, health), EfficiencyOf(c))
                ->DoDamage(c.Caster, attacker, source, pylon->Owner, pylon, !hasAttacker, one, false, false);
        }
    });
}

// Passing false means this list deals its damage without naming an attacker, even when the
// execution has one.
Actions Pylons() { return {HealToPylonsAction(), DamageToPylonsAction(false)}; }

}  // namespace ToPlayerActions
