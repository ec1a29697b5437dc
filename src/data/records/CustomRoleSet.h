#pragma once
// A commander the player made at role creation, kept in the profile.
#include <string>
#include <vector>

class CustomRoleSet {
public:
    std::string Name;
    std::string Title;
    std::string RolePortrait;
    // The primary profession first, then the specializations.
    std::vector<std::string> Professions;
    std::vector<std::string> ChronoWeapons;
};
