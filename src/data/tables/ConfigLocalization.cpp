/*
 * Registers the language columns for reflection and answers lookups by language code from the
 * table.
 */
#include "data/tables/ConfigLocalization.h"

#include "data/ConfigManager.h"

#define COLUMN_LIST "data/columns/LocalizationColumns.def"
#include "data/columns/ReflectColumns.inc"

std::string ConfigLocalization::GetLocalizationFilePath(const std::string& language) {
    auto row = ConfigManager::Instance().GetConfig<ConfigLocalization>()->GetItem(language);
    return row ? row->LocalizationFilePath : std::string();
}

// Checks for the row only, not for a file on disk, and does not accept the default row as a match.
bool ConfigLocalization::IsLanguageFileExist(const std::string& language) {
    return ConfigManager::Instance().GetConfig<ConfigLocalization>()->IsIDExist(language);
}
