#include "effects/OnUnitActions.h"

#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"

namespace OnUnit {

Actions HealthAndDamage() {
    using EffectActions::ActionContext;
    return {
        [](const ActionContext& c, std::function<void()> done) {
            if (!c.Row->Damage || !c.Exe || Effect::IsUnitDead(c.Target)) return done();
            EffectActions::DamageOrder order{c.Row, c.Caster, c.Exe->SourceCard, c.Exe->Attacker, c.Exe->Launcher,
                                             c.Self ? c.Self->Efficiency : 1};
            EffectActions::Damage(order, c.Target->Target, std::move(done));
        },
    };
}

}  // namespace OnUnit
