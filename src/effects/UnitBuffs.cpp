/*
 * Turns the buff fields of an effect row into actions on the target unit: attaching, dispelling,
 * immunity, copying between the unit and its attacker, and raising a named event. Adding a buff
 * may set off reactions that finish later or kill the unit, so lists run through RunStepsInOrder,
 * where the next entry starts from AddBuff's callback and the receiver is looked at again before
 * it. The other actions are single steps that pass `done` on or call it themselves. Field names go
 * to the log, so a bad id can be traced to its column.
 */
#include "effects/OnUnitActions.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CommonValue.h"
#include "core/StepsInOrder.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/cells/BuffAndStacks.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Buff.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/UnitEventChain.h"

namespace OnUnit {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;


bool IsKnownBuff(const std::string& id) {
    return !id.empty() && ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id) != nullptr;
}


// The list's entries one after another; a unit that died meanwhile gets none of the rest.
void AttachAll(const ActionContext& c, Done done) {
    // The context is captured by value because a step can run after this function has returned.
    RunStepsInOrder(
        [c](std::size_t index, std::function<void()> next) {
            const auto& list = c.Row->AttachBuffs;
            // Returning false ends the run; returning true promises that next has been called or
            // handed on.
            if (index >= list.size() || Effect::IsUnitDead(c.Target)) return false;
            const auto& entry = list[index];
            const std::string id = entry ? MyString::ToText(entry->BuffID) : std::string();
            if (!IsKnownBuff(id)) {
                EffectActions::LogBadField(c, "AttachBuffs", "no buff \"" + id + "\"");
                // A bad entry is skipped instead of ending the run, so the entries behind it still
                // attach.
                next();
                return true;
            }
            Unit* unit = c.Target->Target;
            // The stacks are worked out when the entry's turn comes, from what the unit holds by
            // then: if the same buff is listed twice, the second entry counts from the stacks the
            // first one left.
            const int stacks = entry->CalculateIncreasedStacks(unit->GetBuffStacks(id), EffectActions::EfficiencyOf(c));
            unit->AddBuff(c.Caster, id, stacks, std::move(next));
            return true;
        },
        std::move(done));
}

// The holder's stacks of one buff given to the receiver; the efficiency does not scale them.
void CopyOne(const ActionContext& c, const MyStringPtr& field, std::string_view name, bool toAttacker, Done done) {
    // An empty field passes silently and an unknown id is logged. A living attacker is needed in
    // both directions, as it is either the holder or the receiver.
    const std::string id = MyString::ToText(field);
    if (id.empty() || Effect::IsUnitDead(c.Target)) return done();
    if (!IsKnownBuff(id)) {
        EffectActions::LogBadField(c, name, "no buff \"" + id + "\"");
        return done();
    }
    Unit* attacker = EffectActions::LivingAttackerOf(c);
    if (!attacker) return done();
    Unit* unit = c.Target->Target;
    // The flag swaps the two roles. With toAttacker false and an attacker holding 3 stacks,
    // AddBuff on the unit gets 3; with true, the unit's own count goes to the attacker. The caster
    // is named as the giver in both directions.
    Unit* from = toAttacker ? unit : attacker;
    Unit* to = toAttacker ? attacker : unit;
    to->AddBuff(c.Caster, id, from->GetBuffStacks(id), std::move(done));
}

using Pairs = std::vector<std::pair<std::string, int>>;

// Takes a handle instead of a bare Unit pointer, as the receiver can vanish between two buffs; the
// shared list lives as long as the steps that read it.
void AddPairs(Player* giver, Unit::UnitHandle to, std::shared_ptr<Pairs> pairs, Done done) {
    RunStepsInOrder(
        [giver, to, pairs](std::size_t index, std::function<void()> next) {
            // A receiver that is gone refuses the rest at once.
            if (index >= pairs->size() || !to || !to->Target) return false;
            const auto& [id, stacks] = (*pairs)[index];
            to->Target->AddBuff(giver, id, stacks, std::move(next));
            return true;
        },
        std::move(done));
}

// The holder's named, described buffs carrying every tag, as they stood before the first copy.
void CopyTagged(const ActionContext& c, const std::vector<MyStringPtr>& field, bool toAttacker, Done done) {
    if (field.empty() || Effect::IsUnitDead(c.Target)) return done();
    Unit* attacker = EffectActions::LivingAttackerOf(c);
    if (!attacker) return done();
    Unit* unit = c.Target->Target;
    std::vector<std::string> tags;
    for (const auto& tag : field) tags.push_back(MyString::ToText(tag));
    Unit* from = toAttacker ? unit : attacker;
    Unit* to = toAttacker ? attacker : unit;
    // Ids and counts are copied out before the first AddBuff, so a reaction that changes the
    // holder's buffs cannot alter the loop or the amounts.
    auto pairs = std::make_shared<Pairs>();
    for (const auto& buff : from->GetBuffsContainAllTags(tags, toAttacker ? nullptr : unit))
        pairs->emplace_back(buff->ConfigLine->ID, buff->StackCount.GetValue());
    AddPairs(c.Caster, to->Pointer, pairs, std::move(done));
}
}  // namespace

Actions Buffs() {
    return {
        EffectActions::Reads(&ItemConfigEffect::AttachBuffs, [](const ActionContext& c, Done done) {
            if (c.Row->AttachBuffs.empty() || Effect::IsUnitDead(c.Target)) return done();
            AttachAll(c, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::DispelDebuff, [](const ActionContext& c, Done done) {
            // Three states: true dispels debuffs, false dispels the buffs marked as not being
            // debuffs, and an unset field does nothing.
            std::optional<bool> debuffs = TernaryBool::ValueOf(c.Row->DispelDebuff);
            if (!debuffs || Effect::IsUnitDead(c.Target)) return done();
            // A buff whose row leaves the mark unset is never dispelled here.
            c.Target->Target->DispelAllSpecificBuffs(c.Caster, [wanted = *debuffs](const Buff& buff) {
                std::optional<bool> is = buff.ConfigLine ? TernaryBool::ValueOf(buff.ConfigLine->IsDebuff) : std::nullopt;
                return is && *is == wanted;
            }, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::ImmunityForDebuff, [](const ActionContext& c, Done done) {
            std::optional<bool> debuffs = TernaryBool::ValueOf(c.Row->ImmunityForDebuff);
            // True sets the property against debuffs, false the one against buffs.
            // RemoveImmunityForDebuff reads its field the same way, so it takes off the property
            // that the same value sets here.
            if (debuffs && !Effect::IsUnitDead(c.Target))
                c.Target->Target->AddProperty(*debuffs ? CommonValue::IsCannotAddDebuff : CommonValue::IsCannotAddBuff,
                                              true);
            done();
        }),
        EffectActions::Reads(&ItemConfigEffect::RemoveImmunityForDebuff, [](const ActionContext& c, Done done) {
            std::optional<bool> debuffs = TernaryBool::ValueOf(c.Row->RemoveImmunityForDebuff);
            if (debuffs && !Effect::IsUnitDead(c.Target))
                c.Target->Target->RemoveProperty(*debuffs ? CommonValue::IsCannotAddDebuff
                                                          : CommonValue::IsCannotAddBuff);
            done();
        }),
        EffectActions::Reads(&ItemConfigEffect::CopyBuffFromAttackerToUnit, [](const ActionContext& c, Done done) {
            CopyOne(c, c.Row->CopyBuffFromAttackerToUnit, "CopyBuffFromAttackerToUnit", false, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::CopyBuffFromUnitToAttacker, [](const ActionContext& c, Done done) {
            CopyOne(c, c.Row->CopyBuffFromUnitToAttacker, "CopyBuffFromUnitToAttacker", true, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::CopyBuffsContainTagsFromAttackerToUnit, [](const ActionContext& c, Done done) {
            CopyTagged(c, c.Row->CopyBuffsContainTagsFromAttackerToUnit, false, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::CopyBuffsContainTagsFromUnitToAttacker, [](const ActionContext& c, Done done) {
            CopyTagged(c, c.Row->CopyBuffsContainTagsFromUnitToAttacker, true, std::move(done));
        }),
    };
}

Actions TriggerUnitBuff() {
    return {EffectActions::Reads(&ItemConfigEffect::TriggerUnitBuff, [](const ActionContext& c, Done done) {
        const std::string name = MyString::ToText(c.Row->TriggerUnitBuff);
        if (name.empty()) return done();
        // The death test is left to TriggerOwnerThenUnit, which calls `done` at once for a dead
        // unit.
        EffectActions::TriggerOwnerThenUnit(c.Target, name, std::move(done));
    })};
}

}  // namespace OnUnit
