#pragma once
// Facade of the platform services (user name, achievements, mod workshop, word filter). No such
// platform is present on this build, so every answer is fixed and means "not available".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

class Mod;

class PlatformManager : public Singleton<PlatformManager> {
public:
    // One installed workshop item.
    struct WorkshopItems {
        std::uint64_t PublishedFileIDs = 0;
        std::string FolderPath;
        std::uint32_t TimeStamp = 0;
    };

    bool IsPlatformOK() const { return false; }
    bool IsSteamOK() const { return false; }
    bool IsWegameOK() const { return false; }
    bool IsWorkshopOK() const { return false; }
    std::string GetUserName() const { return "android"; }
    std::string GetPersonName() const { return "MISSING_PERSON_NAME"; }
    std::string FilterDirtyWords(const std::string& words) const { return words; }
    bool IsAchievementAchieved(const std::string& name) const;
    void AchieveAchievement(const std::string& name);
    void RefreshUserStates() {}
    void CreateWorkshopItem(Mod* mod);
    void UpdateWorkshopItem(Mod* mod);
    std::optional<std::vector<WorkshopItems>> GetWorkshopItemsInstallInfo() const { return std::nullopt; }
    void OnGameInit() {}
    void OnWorkshopInit() {}
    void OnPlatformIsExitOrOffline() {}

    // The root's set-up and start steps and the frame step; nothing to do here.
    void Awake() {}
    void Start() {}
    void Update();

private:
    friend class Singleton<PlatformManager>;
    PlatformManager() = default;
};
