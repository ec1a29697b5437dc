#pragma once
// Gives the current run an overlord as a new run would: the row in the overlord table and its id in
// the run save.
#include <memory>

#include "data/ConfigManager.h"
#include "data/tables/SmallTables.h"
#include "save/SaveData.h"

namespace testing_support {

inline void GiveRunOverlord(const std::shared_ptr<ItemConfigOverlord>& row) {
    ConfigManager::Instance().GetConfig<ConfigOverlord>()->AddItemConfig(row->ID, row);
    SaveData::Data->GalaxyOverlordID = row->ID;
}

inline void TakeRunOverlord() {
    if (SaveData::Data) SaveData::Data->GalaxyOverlordID.clear();
}

}  // namespace testing_support
