/*
 * Ties a structure to its node and turns named triggers into the effects listed in its row. Init
 * must come first, as TriggerEffect does nothing without row and owner, and Destroy ends this by
 * clearing the owner.
 */
#include "starmap/StarNodeStructure.h"

#include "campaign/StarNodeStructureEffect.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/tables/StarMapTables.h"
#include "starmap/StarNode.h"

void StarNodeStructure::Init(const std::string& id, StarNode* owner) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigStructure>()->GetItem(id);
    Owner = owner;
    StrategyManager::Instance().AddStructure(id, 1);
}

void StarNodeStructure::Destroy() {
    if (ConfigLine) StrategyManager::Instance().AddStructure(ConfigLine->ID, -1);
    Owner = nullptr;
}

void StarNodeStructure::TriggerEffect(const std::string& triggerType, int power, float nodeEfficiency) {
    if (!Owner || !ConfigLine) return;
    const ItemConfigStructure& row = *ConfigLine;
    float efficiency = ValueOr(row.Efficiency) * nodeEfficiency;
    // The sign of power is kept: efficiency 0.5 with power 4 gives 2, and with power -4 gives -2,
    // which lets a removal take back what was given.
    if (!ValueOr(row.IsIgnoreElectricPower)) efficiency *= static_cast<float>(power);
    const std::string miracle = Owner->Miracle ? MyString::ToText(Owner->Miracle->Str) : std::string();
    const bool fits = MyBool::IsTrue(row.IsCorrectMiracle(miracle));
    auto run = [&](const std::vector<MyStringPtr>& ids) {
        for (const auto& id : ids) StarNodeStructureEffect::Trigger(MyString::ToText(id), this, efficiency, triggerType);
    };
    // On a fitting miracle the row may replace its normal effects instead of adding to them.
    if (!fits || !ValueOr(row.IsExecuteNewEffectsInsteadOnMiracle)) run(row.StructureEffects);
    if (!fits) return;
    // A positive counter runs the entries of all miracles, but only after the fit test above has
    // passed.
    const bool always = StrategyManager::Instance().IsStructureAlwaysCorrect > 0;
    for (const auto& entry : row.StructureOnMiracleEffects)
        if (entry && (always || MyString::ToText(entry->Str) == miracle)) run(entry->Array);
}
