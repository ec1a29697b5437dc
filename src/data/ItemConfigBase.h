#pragma once
// The base of every table row class: the row id and its three texts. Rows are owned by their table
// and shared by reference with everyone who looks them up.
#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "data/TranslatedString.h"

class ItemConfigBase {
public:
    REFLECTED(ItemConfigBase);
    virtual ~ItemConfigBase() = default;

    std::string ID;
    // Never filled; fields whose name starts with "__" are not read from the table file.
    std::map<std::string, std::any> __UnknownFields;
    TranslatedStringPtr Name;
    TranslatedStringPtr Desc;
    TranslatedStringPtr Quote;
};
