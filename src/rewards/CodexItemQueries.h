#pragma once
// What the codex asks of the profile's items: owned, level, last level, newly unlocked; and the
// one change it makes there outside a purchase, clearing an item's "new" flag.
#include <string>

class ItemConfigItem;

namespace codex_items {

bool IsOwned(const std::string& id);
// The number of the row's experience thresholds at or below the owned item's experience; 0 without
// a record or without thresholds.
int Level(const std::string& id);
// The row has thresholds and the item has reached all of them.
bool IsMaxLevel(const std::string& id);
bool IsNew(const std::string& id);
// Takes the id out of the newly unlocked items, saves the profile and tells whether any remain.
void RemoveNew(const std::string& id);

}  // namespace codex_items
