#include "campaign/Tech.h"

#include "campaign/TechEffect.h"
#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"
#include "data/MyString.h"
#include "data/tables/StarMapTables.h"
#include "platform/text/Format.h"

void Tech::Init(const std::string& id) {
    try {
        ConfigLine = ConfigManager::Instance().GetConfig<ConfigTech>()->GetItem(id);
    } catch (const DataError& error) {
        ConfigLine = nullptr;
        Logger::LogError(fmt::format("Tech \"{}\": {}", id, error.what()));
    }
    // The asked id, also when the default row stands in for it: the run keeps what it was given.
    ID = id;
}

void Tech::TriggerEffect(bool isLoadingSaves) {
    if (!ConfigLine) return;
    // A copy: an effect may reload the row's table.
    const auto effects = ConfigLine->Effects;
    for (const auto& id : effects)
        if (const std::string text = MyString::ToText(id); !text.empty()) TechEffect::Trigger(text, isLoadingSaves);
}

void Tech::TriggerOffEffect(bool isLoadingSaves) {
    if (!ConfigLine) return;
    const auto effects = ConfigLine->OffEffects;
    for (const auto& id : effects)
        if (const std::string text = MyString::ToText(id); !text.empty()) TechEffect::Trigger(text, isLoadingSaves);
}
