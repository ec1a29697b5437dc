#pragma once
// Tests achievement rows against a reported trigger kind, the run record and the profile, and awards
// them through the platform facade (which, on this build, reports no platform: nothing is awarded).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "save/EAchievement.h"

class ItemConfigAchievement;

class AchievementManager : public Singleton<AchievementManager> {
public:
    using Row = std::shared_ptr<ItemConfigAchievement>;
    using RowList = std::vector<std::pair<std::string, Row>>;

    // The facade operations used; PlatformManager's unless replaced (a platform build, or a test).
    struct Facade {
        std::function<bool()> IsPlatformOK;
        std::function<bool(const std::string&)> IsAchievementAchieved;
        std::function<void(const std::string&)> AchieveAchievement;
        std::function<void()> RefreshUserStates;
    };
    Facade Platform;

    // The rows of ConfigAchievement in table order; taken on first need.
    std::unique_ptr<RowList> AllAchievementList;

    void CheckAchievements(EAchievement ea, const std::vector<std::any>& args = {});
    bool CheckCertainAchievement(EAchievement ea, const Row& item, const std::vector<std::any>& args);
    void GetAchievement(const Row& item);
    std::vector<std::pair<std::string, bool>> GetAchievements();
    void UpdateAllAchievements();

private:
    friend class Singleton<AchievementManager>;
    AchievementManager();
};
