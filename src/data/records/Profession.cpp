/*
 * Looks up the table row once, at construction, and keeps a plain pointer to the side.
 */
#include "data/records/Profession.h"

#include "data/ConfigManager.h"
#include "data/tables/PresentationTables.h"

Profession::Profession(const std::string& id, Player* side)
    : ConfigLine(ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(id)), Owner(side) {}
