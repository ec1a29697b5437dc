#pragma once
// An owned item or relic with its experience, kept in the profile.
#include <string>

class ItemData {
public:
    std::string ID;
    int EXP = 0;
};
