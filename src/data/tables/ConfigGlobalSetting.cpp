/*
 * Registers the global settings row for reflection and serves its single main row. The first
 * successful GetConfig call fetches the row through ConfigManager, and later calls return the same
 * shared pointer.
 */
#include "data/tables/ConfigGlobalSetting.h"

#include <algorithm>

#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/RandomFloat.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "platform/engine/Engine.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/WarheadInfo.h"
#include "platform/engine/WorldState.h"

#define COLUMN_LIST "data/columns/GlobalSettingColumns.def"
#include "data/columns/ReflectColumns.inc"

// The static is a reference to a slot held by WorldState, which is how a world reset can clear it.
std::shared_ptr<ItemConfigGlobalSetting>& ConfigGlobalSetting::s_config =
    platform::WorldState::Static<std::shared_ptr<ItemConfigGlobalSetting>>();

// The base call registers the columns; without it only the method would be reflected.
void ItemConfigGlobalSetting::Reflect(ClassBuilder<ItemConfigGlobalSetting>& r) {
    ItemConfigGlobalSettingColumns::Reflect(r);
    r.Method("IsCanMultiSelectCards", &ItemConfigGlobalSetting::IsCanMultiSelectCards);
}

bool ItemConfigGlobalSetting::IsCanMultiSelectCards(const std::string& id) const {
    if (id.empty() || CanMultiSelectCards.empty()) return false;
    // Null entries are tested before Value() is read and simply never match.
    return std::any_of(CanMultiSelectCards.begin(), CanMultiSelectCards.end(),
                       [&](const MyStringPtr& entry) { return entry && entry->Value() == id; });
}

std::shared_ptr<ItemConfigGlobalSetting> ConfigGlobalSetting::GetConfig() {
    if (s_config) return s_config;
    s_config = ConfigManager::Instance().GetConfig<ConfigGlobalSetting>()->GetItem(MainRowID);
    return s_config;
}
