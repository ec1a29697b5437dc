#include "campaign/ItemManager.h"

void ItemManager::AcquireItem(const std::string& id, bool isNewGet, bool isPlayUnlockSFX) {
    AcquiredItems.push_back({id, isNewGet, isPlayUnlockSFX});
}
