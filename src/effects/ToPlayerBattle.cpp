#include "effects/ToPlayerActions.h"

#include "data/tables/ConfigEffect.h"

namespace ToPlayerActions {

Actions AudioState() {
    return {[](const EffectActions::ActionContext& c, std::function<void()> done) {
        EffectActions::ChangeAudioState(*c.Row);
        done();
    }};
}

Actions BattleField() {
    return {[](const EffectActions::ActionContext& c, std::function<void()> done) {
        EffectActions::ExpandBattleField(c.Row, std::move(done));
    }};
}

Actions StageObjectives() { return {}; }
Actions WinBattle() { return {}; }
Actions AlertLevel() { return {}; }
Actions AcquireItems() { return {}; }
Actions Rewards() { return {}; }
Actions Constants() { return {}; }

}  // namespace ToPlayerActions
