#pragma once
// The table of languages the options offer, in table order: the id is the language code (and the
// folder name), LanguageName the name shown. Columns in LocalizationColumns.def.
#include <string>

#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/LocalizationColumns.def"
#include "data/columns/DeclareColumns.inc"

class ItemConfigLocalization : public ItemConfigLocalizationColumns {};

class ConfigLocalization : public ConfigBase<ItemConfigLocalization> {
public:
    // The language row's LocalizationFilePath; the "default" row's for an unknown code, empty text
    // when there is neither.
    static std::string GetLocalizationFilePath(const std::string& language);
    // Whether the table has a row for that language code.
    static bool IsLanguageFileExist(const std::string& language);
};
