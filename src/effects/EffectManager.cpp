#include "effects/EffectManager.h"

#include <algorithm>

void EffectExecution::Finish() {
    if (IsFinished) return;
    IsFinished = true;
    auto& running = EffectManager::Instance().Running;
    // Keep this execution alive while its callback runs: the callback may start the next one.
    std::shared_ptr<EffectExecution> self;
    for (auto& e : running)
        if (e.get() == this) self = e;
    std::erase_if(running, [this](const auto& e) { return e.get() == this; });
    if (FinishCallback) FinishCallback();
}

std::shared_ptr<EffectExecution> EffectManager::CreateEffect(
    const std::string& selectorID, const std::string& filterID, const std::string& effectID, HexCell*,
    Player* caster, Card*, Unit*, float efficiency, Unit*, Weapon*,
    std::function<void()> afterSelectNFilterCallback, std::function<void()> finishCallback) {
    if (effectID.empty() || !caster) return nullptr;
    auto e = std::make_shared<EffectExecution>();
    e->SelectorID = selectorID;
    e->FilterID = filterID;
    e->EffectID = effectID;
    e->Caster = caster;
    e->Efficiency = efficiency;
    e->FinishCallback = std::move(finishCallback);
    Running.push_back(e);
    Created.push_back(e);
    if (afterSelectNFilterCallback) afterSelectNFilterCallback();
    if (!IsHoldingExecutions) e->Finish();
    return e;
}

void EffectManager::ClearAllEffects() {
    Running.clear();
    Created.clear();
}
