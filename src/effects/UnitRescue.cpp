/*
 * Builds the row-driven actions that offer supplies to a target unit, rescue it, protect it or
 * evacuate it. Each action calls done at once when its row field is off or the unit is dead;
 * otherwise done goes to the UI or the stage manager, so what follows waits for their answer.
 * Evacuation has a second leg: a granted answer leads to Evacuated, which removes the unit after
 * its event has run.
 */
#include "effects/OnUnitActions.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "battle/StageManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EBuffEventsName.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/UnitEventChain.h"
#include "ui/UIManager.h"

namespace OnUnit {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;

// After a granted evacuation: the queue is dropped, the owner's enhancements and then the unit's
// buffs hear it, and a unit still standing leaves the battle.
void Evacuated(const ActionContext& c, Done done) {
    Unit::UnitHandle unit = c.Target;
    unit->Target->ActionContainer.Clear();
    // The context and the handle are captured by copy because the event chain may call this after
    // Evacuated has returned.
    auto leave = [c, unit, done] {
        // Effects set off by the event can kill the unit; the removal is then skipped, but done
        // still runs so the action ends.
        if (!Effect::IsUnitDead(unit)) {
            // Without an executing context or an attacker the remover is null, and the removal
            // goes ahead with the caster alone.
            Unit* remover = c.Exe && c.Exe->Attacker ? c.Exe->Attacker->Target : nullptr;
            unit->Target->Remove(true, remover, c.Caster);
        }
        done();
    };
    EffectActions::TriggerOwnerThenUnit(unit, ToString(EBuffEventsName::OnUnitEvacuate), leave);
}
}  // namespace

Actions Rescue() {
    return {
        EffectActions::Reads(&ItemConfigEffect::PickUpSupply, [](const ActionContext& c, Done done) {
            if (c.Row->PickUpSupply.empty() || Effect::IsUnitDead(c.Target)) return done();
            Unit* unit = c.Target->Target;
            // Supplies are offered only to the human side's units.
            if (!unit->Owner->IsMainPlayer()) return done();
            std::vector<std::string> ids;
            for (const auto& id : c.Row->PickUpSupply) ids.push_back(MyString::ToText(id));
            UIManager::Instance().PopPickUpSupply(ids, unit, unit->Cell, unit->Owner, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::RescueUnit, [](const ActionContext& c, Done done) {
            if (!MyBool::IsTrue(c.Row->RescueUnit) || Effect::IsUnitDead(c.Target)) return done();
            StageManager::Instance().RescueOneUnit(c.Target->Target, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::ProtectUnit, [](const ActionContext& c, Done done) {
            if (!MyBool::IsTrue(c.Row->ProtectUnit) || Effect::IsUnitDead(c.Target)) return done();
            StageManager::Instance().ProtectOneUnit(c.Target->Target, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::EvacuateUnit, [](const ActionContext& c, Done done) {
            if (!MyBool::IsTrue(c.Row->EvacuateUnit) || Effect::IsUnitDead(c.Target)) return done();
            // The answer may come later, so the lambda owns copies of what it needs instead of a
            // reference to c.
            StageManager::Instance().EvacuateOneUnit(c.Target->Target, [c, done = std::move(done)](bool ok) {
                // The unit may have fallen while the objectives were checked.
                if (!ok || Effect::IsUnitDead(c.Target)) return done();
                Evacuated(c, done);
            });
        }),
    };
}

}  // namespace OnUnit
