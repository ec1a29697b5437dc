/*
 * Implements the platform calls as stubs that ignore their arguments.
 */
#include "core/PlatformManager.h"

bool PlatformManager::IsAchievementAchieved(const std::string& name) const {
    (void)name;
    // Stays false even after AchieveAchievement with the same name, which records nothing.
    return false;
}

void PlatformManager::AchieveAchievement(const std::string& name) {
    (void)name;
}

void PlatformManager::CreateWorkshopItem(Mod* mod) {
    (void)mod;
}

void PlatformManager::UpdateWorkshopItem(Mod* mod) {
    (void)mod;
}

void PlatformManager::Update() {}
