/*
 * Builds two lists of on-location actions, mostly by adapting actions shared with other families.
 * The shared code learns whom to act for through small functions of the context, with CasterOf
 * naming the caster as the side.
 */
#include <any>
#include <string>
#include <utility>

#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "effects/BattleInterfaceActions.h"
#include "effects/Effect.h"
#include "effects/OnLocationActions.h"
#include "effects/ToPlayerActions.h"
#include "platform/engine/Transform.h"

namespace OnLocation {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;

Player* CasterOf(const ActionContext& c) { return c.Caster; }
}  // namespace

Actions ObjectivesAndWorldEnhancements() {
    return {
        ToPlayerActions::AddMiningCounterAction(),
        ToPlayerActions::CheckAllStageObjectivesAction(),
        // The caster's world enhancements learn which cell raised the event.
        EffectActions::Reads(&ItemConfigEffect::TriggerPlayerWorldEnhancement, [](const ActionContext& c, Done done) {
            const std::string event = MyString::ToText(c.Row->TriggerPlayerWorldEnhancement);
            if (event.empty() || !c.Caster) return done();
            // Without a cell the first argument still holds a HexCell pointer, only a null one,
            // while the second argument is an empty any.
            std::shared_ptr<MonoPointer<HexCell>> cell = c.Cell ? c.Cell->Pointer : nullptr;
            c.Caster->TriggerWorldEnhancement(event, std::move(done), {std::any(cell), std::any()});
        }),
        BattleInterface::AsSide(ToPlayerActions::TriggerPlayerWorldEnhancementSelfOnlyAction(), CasterOf),
    };
}

Actions BattleAndInterface() {
    // The anchor supplies what the shared actions cannot know: the transform to work at, the side,
    // and how to run a sub-row at this cell for this caster.
    BattleInterface::Anchor anchor{
        [](const ActionContext& c) { return c.Cell ? c.Cell->transform() : nullptr; },
        CasterOf,
        [](const ActionContext& c, const std::shared_ptr<ItemConfigEffect>& row) {
            return c.Self->Co_LocationSubOnce(c.Exe, c.Caster, c.Cell, row, true);
        },
    };
    Actions all = BattleInterface::BattleAndInterface(anchor);
    all.push_back(ToPlayerActions::SetValEqualsToEfficiencyAction());
    return all;
}

}  // namespace OnLocation
