// Until the effect pipeline selects cells, a set of effects is one execution per effect id: on no
// cell for the battlefield, on the unit's cell for effects on a unit.
#include "effects/EffectManager.h"

#include "units/Unit.h"

namespace {
using Completion = std::function<void(std::vector<std::shared_ptr<EffectExecuteStruct>>)>;

void CreateEach(const std::vector<std::string>& effectIDs, Completion completion,
                const std::function<std::shared_ptr<EffectExecuteStruct>(const std::string&, std::function<void()>)>& create) {
    // Weak: each execution holds this call's counter through its finish callback.
    auto executions = std::make_shared<std::vector<std::weak_ptr<EffectExecuteStruct>>>();
    // One more than the effects, released after all have started, so effects finishing at once
    // cannot complete the call before the last one is started.
    auto remaining = std::make_shared<std::size_t>(effectIDs.size() + 1);
    auto done = [remaining, executions, completion] {
        if (--*remaining != 0 || !completion) return;
        std::vector<std::shared_ptr<EffectExecuteStruct>> finished;
        for (const auto& e : *executions)
            if (auto held = e.lock()) finished.push_back(held);
        completion(finished);
    };
    for (const auto& id : effectIDs) {
        auto e = create(id, done);
        if (e)
            executions->push_back(e);
        else
            done();
    }
    done();
}
}  // namespace

void EffectManager::CreateEffectsToBattleField(
    const std::string& selectorID, const std::string& filterID, const std::vector<std::string>& effectIDs,
    Player* caster, Card* card, Weapon* weapon, float efficiency, std::function<void()> afterSelectNFilterCallback,
    std::function<void(std::vector<std::shared_ptr<EffectExecuteStruct>>)> completion) {
    if (afterSelectNFilterCallback) afterSelectNFilterCallback();
    CreateEach(effectIDs, std::move(completion), [&](const std::string& id, std::function<void()> done) {
        return CreateEffect(selectorID, filterID, id, nullptr, caster, card, nullptr, efficiency, nullptr, weapon,
                            nullptr, std::move(done));
    });
}

void EffectManager::CreateEffectsToSelf(const std::string& selectorID, const std::string& filterID,
                                        std::shared_ptr<MonoPointer<Unit>> unit,
                                        std::shared_ptr<MonoPointer<Unit>> attacker, Player* caster,
                                        const std::vector<std::string>& ids, Card* source, Weapon* launcher,
                                        float efficiency, std::function<void()> afterSelectNFilterCallback,
                                        std::function<void(std::vector<std::shared_ptr<EffectExecuteStruct>>)> completion) {
    if (afterSelectNFilterCallback) afterSelectNFilterCallback();
    Unit* self = unit ? unit->Target : nullptr;
    Unit* by = attacker ? attacker->Target : nullptr;
    CreateEach(ids, std::move(completion), [&](const std::string& id, std::function<void()> done) {
        return CreateEffect(selectorID, filterID, id, self ? self->Cell : nullptr, caster, source, by, efficiency,
                            self, launcher, nullptr, std::move(done));
    });
}
