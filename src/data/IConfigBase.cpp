/*
 * Forwards a request for one row to ConfigManager, using ConfigName to identify the table.
 */
#include "data/IConfigBase.h"

#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"

void IConfigBase::Reflect(ClassBuilder<IConfigBase>&) {}

void IConfigBase::LoadRowOnDemand(const std::string& id) {
    ConfigManager::Instance().LoadSingleEffectLine(ConfigName, id);
}
