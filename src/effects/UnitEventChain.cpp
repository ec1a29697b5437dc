/*
 * Chains two triggers through their completion callbacks and tests for death before either one,
 * holding the unit by handle because the first round of reactions may remove it.
 */
#include "effects/UnitEventChain.h"

#include <any>
#include <utility>

#include "battle/Player.h"
#include "effects/Effect.h"

namespace EffectActions {

void TriggerOwnerThenUnit(const Unit::UnitHandle& unit, const std::string& name, std::function<void()> done) {
    if (Effect::IsUnitDead(unit)) return done();
    unit->Target->Owner->TriggerWorldEnhancement(name, [unit, name, done = std::move(done)]() mutable {
        if (Effect::IsUnitDead(unit)) return done();
        unit->Target->TriggerBuff(name, std::move(done), {});
    }, {std::any(unit), std::any()});
}

}  // namespace EffectActions
