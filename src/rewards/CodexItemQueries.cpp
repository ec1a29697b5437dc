/*
 * Passes the codex's questions about items on to ItemManager; the owned and new checks answer no
 * for an empty id without asking it.
 */
#include "rewards/CodexItemQueries.h"

#include "campaign/ItemManager.h"

namespace codex_items {

bool IsOwned(const std::string& id) {
    return !id.empty() && ItemManager::Instance().IsHaveItem(id);
}

int Level(const std::string& id) {
    return ItemManager::Instance().GetItemLevel(id);
}

bool IsMaxLevel(const std::string& id) {
    return ItemManager::Instance().IsItemMaxLevelReached(id);
}

bool IsNew(const std::string& id) {
    return !id.empty() && ItemManager::Instance().IsNewUnlockItem(id);
}

// Checking first means an id that is not new causes no removal.
void RemoveNew(const std::string& id) {
    if (IsNew(id)) ItemManager::Instance().RemoveNewUnlockItem(id);
}

}  // namespace codex_items
