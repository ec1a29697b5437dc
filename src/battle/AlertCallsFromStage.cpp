// The alert level's entries as the battle set-up calls them, until the alert level lands: no level is
// loaded and setting the progress reaches none.
#include "battle/BattleManager.h"

void BattleManager::LoadAlertLevelConfigAscent() {
    AscentAlertLevelConfigList.clear();
    IsThereAnyAlertLevels = false;
}

void BattleManager::SetAlertLevel(int progress, Player*,
                                  std::function<void(const std::vector<std::shared_ptr<AlertLevel>>*)> finishCallback) {
    CurrentAlertLevelProgress = progress;
    if (finishCallback) finishCallback(nullptr);
}
