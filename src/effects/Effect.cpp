#include "effects/Effect.h"

#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectActions.h"
#include "effects/EffectManager.h"
#include "units/Unit.h"

Effect::Effect(const std::string& effectID, float efficiency) : Efficiency(efficiency) {
    auto& configs = ConfigManager::Instance();
    if (configs.IsRegistered("ConfigEffect"))
        if (auto* table = configs.GetConfig<ConfigEffect>()) ConfigLine = table->GetItem(effectID);
}

Effect::Effect(std::shared_ptr<ItemConfigEffect> row, float efficiency)
    : ConfigLine(std::move(row)), Efficiency(efficiency) {}

bool Effect::CompareTargetType(std::string_view type) const {
    std::string t = ConfigLine ? MyString::ToText(ConfigLine->TargetType) : std::string();
    return t.empty() || t == type;
}

bool Effect::CompareTargetTypeStartWith(std::string_view prefix) const {
    return ConfigLine && MyString::ToText(ConfigLine->TargetType).starts_with(prefix);
}

bool Effect::IsToPlayer() const {
    std::string t = ConfigLine ? MyString::ToText(ConfigLine->TargetType) : std::string();
    return t.empty() || t.starts_with("Player");
}

bool Effect::IsUnitDead(const UnitHandle& handle) { return !handle || !handle->Target || handle->Target->IsDead(); }

namespace {
// Suspends until a callback-style action calls back; no wait when it calls back at once.
platform::WaitUntil Called(const std::shared_ptr<bool>& done) {
    return platform::WaitUntil{[done] { return *done; }};
}
}  // namespace

// Until the passes are built a step runs the row's actions once and counts itself finished.
platform::Routine Effect::Co_StartPlayEffectToPlayer(Player*, ExePtr exe, bool addCount) {
    auto keep = shared_from_this();
    if (ConfigLine) {
        auto done = std::make_shared<bool>(false);
        EffectActions::ExpandBattleField(ConfigLine, [done] { *done = true; });
        co_await Called(done);
    }
    if (addCount && exe) exe->FinishedEffectsCount += 1;
}

platform::Routine Effect::Co_StartPlayEffectOnLocation(Player*, HexCell*, ExePtr exe, bool addCount) {
    auto keep = shared_from_this();
    if (addCount && exe) exe->FinishedEffectsCount += 1;
    co_return;
}

platform::Routine Effect::Co_StartPlayEffectOnUnit(Player* caster, UnitHandle unit, ExePtr exe, bool addCount) {
    auto keep = shared_from_this();
    if (ConfigLine && ConfigLine->Damage && exe && !IsUnitDead(unit)) {
        auto done = std::make_shared<bool>(false);
        EffectActions::DamageOrder order{ConfigLine, caster, exe->SourceCard, exe->Attacker, exe->Launcher, Efficiency};
        EffectActions::Damage(order, unit->Target, [done] { *done = true; });
        co_await Called(done);
    }
    if (addCount && exe) exe->FinishedEffectsCount += 1;
}
