#include "rewards/CodexItemQueries.h"

#include <algorithm>
#include <charconv>

#include "campaign/ItemManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "save/UserData.h"

namespace codex_items {

namespace {
int ThresholdOf(const StringStringArray& step) {
    const std::string text = MyString::ToText(step.Str);
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

std::shared_ptr<ItemConfigItem> RowOf(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    return table && table->IsIDExist(id) ? table->GetItem(id) : nullptr;
}
}  // namespace

bool IsOwned(const std::string& id) {
    return !id.empty() && ItemManager::Instance().GetItem(id) != nullptr;
}

int Level(const std::string& id) {
    auto item = ItemManager::Instance().GetItem(id);
    auto row = RowOf(id);
    if (!item || !row) return 0;
    int level = 0;
    for (const auto& step : row->ItemEffects)
        if (step && ThresholdOf(*step) <= item->EXP) ++level;
    return level;
}

bool IsMaxLevel(const std::string& id) {
    auto row = RowOf(id);
    return row && !row->ItemEffects.empty() && Level(id) == static_cast<int>(row->ItemEffects.size());
}

bool IsNew(const std::string& id) {
    if (!UserData::Data || id.empty()) return false;
    const auto& list = UserData::Data->NewUnlockItems;
    return std::find(list.begin(), list.end(), id) != list.end();
}

void RemoveNew(const std::string& id) {
    if (!IsNew(id)) return;
    auto& list = UserData::Data->NewUnlockItems;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    UserData::Save();
    ItemManager::Instance().SendNewUnlockItemEvent();
}

}  // namespace codex_items
