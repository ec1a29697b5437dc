/*
 * Looks up the point's row at construction and keeps it shared.
 */
#include "units/CommandPoint.h"

#include "data/ConfigManager.h"
#include "data/tables/UnitWeaponTables.h"

CommandPoint::CommandPoint(const std::string& id)
    : ConfigLine(ConfigManager::Instance().GetConfig<ConfigCommandPoint>()->GetItem(id)) {}
