#pragma once
// What the alert level widgets show of a level row: its icon path, name, description and the
// hover text that counts the plays to it.
#include <string>

class ItemConfigAlertLevel;

struct AlertLevelTexts {
    static std::string IconPath(ItemConfigAlertLevel* row);
    static std::string Name(const ItemConfigAlertLevel& row);
    static std::string Desc(const ItemConfigAlertLevel& row);
    static std::string PlaysToNextLevel(const ItemConfigAlertLevel& next, int plays);
};
