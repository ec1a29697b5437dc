// Until the effect pipeline selects cells, an effect on the battlefield is one execution per effect
// id with no target cell.
#include "effects/EffectManager.h"

void EffectManager::CreateEffectsToBattleField(
    const std::string& selectorID, const std::string& filterID, const std::vector<std::string>& effectIDs,
    Player* caster, Card* card, Weapon* weapon, float efficiency, std::function<void()> afterSelectNFilterCallback,
    std::function<void(std::vector<std::shared_ptr<EffectExecution>>)> completion) {
    if (afterSelectNFilterCallback) afterSelectNFilterCallback();
    // Weak: each execution holds this call's counter through its finish callback.
    auto executions = std::make_shared<std::vector<std::weak_ptr<EffectExecution>>>();
    // One more than the effects, released after all have started, so effects finishing at once
    // cannot complete the call before the last one is started.
    auto remaining = std::make_shared<std::size_t>(effectIDs.size() + 1);
    auto done = [remaining, executions, completion] {
        if (--*remaining != 0 || !completion) return;
        std::vector<std::shared_ptr<EffectExecution>> finished;
        for (const auto& e : *executions)
            if (auto held = e.lock()) finished.push_back(held);
        completion(finished);
    };
    for (const auto& id : effectIDs) {
        auto e = CreateEffect(selectorID, filterID, id, nullptr, caster, card, nullptr, efficiency, nullptr, weapon,
                              nullptr, done);
        if (e)
            executions->push_back(e);
        else
            done();
    }
    done();
}
