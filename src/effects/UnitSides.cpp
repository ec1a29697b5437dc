/*
 * Builds the actions through which a target unit affects players, here called sides, mostly by
 * wrapping ToPlayerActions in guards. WhileAlive wraps a single run for the side already in the
 * context, while ForEachListedSide repeats an action over the context's Sides list, setting Side
 * before each run. Both end with done without acting when the unit is dead.
 */
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "core/StepsInOrder.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/OnUnitActions.h"
#include "effects/ToPlayerActions.h"

namespace OnUnit {

namespace {
using EffectActions::Action;
using EffectActions::ActionContext;
using Done = std::function<void()>;

bool IsAlive(const ActionContext& c) { return !Effect::IsUnitDead(c.Target); }

// The bandwidth and recycling of a listed side need the unit still alive; the hand limit does not.
Action WhileAlive(Action act) {
    return act.Around([act](const ActionContext& c, Done done) {
        if (!IsAlive(c)) return done();
        act(c, std::move(done));
    });
}

Action StealFromSide() {
    // With no side in the context nothing is stolen, yet done is still called so that the chain
    // goes on.
    return EffectActions::Reads(&ItemConfigEffect::StealMoney, [](const ActionContext& c, Done done) {
        if (c.Side) ToPlayerActions::StealMoney(c, c.Side, c.Caster);
        done();
    });
}

void EachSide(Action act, std::shared_ptr<ActionContext> c, Done done) {
    // With Sides {A, B}, index 0 runs act for A, and the next it is given starts index 1 for B.
    RunStepsInOrder(
        c->Sides.size(),
        [act, c](std::size_t index, std::function<void()> next) {
            // Each step changes its own copy, so the shared context keeps its original Side.
            ActionContext side = *c;
            side.Side = c->Sides[index];
            act(side, std::move(next));
        },
        std::move(done));
}

// A unit action run for every listed side in list order, one side finished before the next.
Action ForEachListedSide(Action act) {
    return act.Around([act](const ActionContext& c, Done done) {
        // Life is tested once, before the first side; this wrapper does not test it again between
        // sides.
        if (!IsAlive(c)) return done();
        EachSide(act, std::make_shared<ActionContext>(c), std::move(done));
    });
}

Actions ForEachListedSide(const Actions& acts) {
    Actions all;
    // Each action gets its own pass over the sides: for actions X and Y, X covers the whole list
    // as one action, and Y is a separate one after it in the result.
    for (const auto& act : acts) all.push_back(ForEachListedSide(act));
    return all;
}
}  // namespace

Actions SideResources() {
    using namespace ToPlayerActions;
    return {AddHandLimitAction(), WhileAlive(AddLongBandwidthLimitAction()), WhileAlive(AddLongBandwidthAction()),
            WhileAlive(AddShortBandwidthAction()), WhileAlive(RecyclePileAction())};
}

Actions SideWorldAndMoney() {
    using namespace ToPlayerActions;
    // The list starts with the removal actions, and the others are appended behind them in this
    // order.
    Actions all = RemoveWorldEnhancementsRandomly();
    all.push_back(HealToPylonsAction());
    all.push_back(DamageToPylonsAction(true));
    all.push_back(StealFromSide());
    all.push_back(AddMoneyAction());
    return all;
}

Actions AttachWorldEnhancementsBySide() { return ForEachListedSide(ToPlayerActions::AttachWorldEnhancements()); }
Actions AddCardsBySide() { return ForEachListedSide(ToPlayerActions::AddCardsTo()); }
Actions TriggerWorldEnhancementsBySide() {
    return ForEachListedSide(ToPlayerActions::TriggerPlayerWorldEnhancement());
}
Actions CastAxisBySide() {
    return ForEachListedSide(
        Actions{ToPlayerActions::ClearCastAxisRecordAction(), ToPlayerActions::RotateCastAxisAction()});
}

}  // namespace OnUnit
