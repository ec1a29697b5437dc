// Item experience: gains, the levels they reach and the effects those levels open.
#include <any>
#include <charconv>

#include "campaign/ItemManager.h"
#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/SaturatingInt.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringStringArray.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "save/AchievementManager.h"
#include "save/UserData.h"

// Keeps one number per level entry, so index i here is index i in ItemEffects. Null entries and
// unreadable text therefore become 0 instead of being left out.
std::vector<int> ItemManager::Thresholds(const ItemConfigItem& row) {
    std::vector<int> out;
    for (const auto& entry : row.ItemEffects) {
        const std::string text = entry ? MyString::ToText(entry->Str) : std::string();
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        out.push_back(ec == std::errc() && end == text.data() + text.size() ? value : 0);
    }
    return out;
}

int ItemManager::TriggerEffectCount(const ItemConfigItem& row, bool isPrimary) {
    const int count =
        ValueOr(isPrimary ? row.TriggerEffectCountIfPrimary : row.TriggerEffectCountIfSecondary);
    // 999 stands in for no limit. A negative count passes through and lets no entry act, because
    // the loops run while n is above 0.
    return count == 0 ? 999 : count;
}

// Stores the new EXP, collects the effects of the levels crossed, runs them if the weapon is in
// use, and then saves and notifies. An empty list means the gain was taken but opened nothing,
// while none means it was refused.
std::optional<std::vector<std::string>> ItemManager::GiveItemEXP(const std::string& id, int delta,
                                                                 bool isSaveUserData) {
    std::shared_ptr<ItemData> item = GetItem(id);
    // With both values at most 536870910, the sum is at most 1073741820, well inside an int.
    // Losses have no lower bound here and rely on the saturating add.
    if (!item || delta > MaxEXPGain || item->EXP > MaxEXPGain) return std::nullopt;
    const int old = item->EXP;
    // A large loss on a negative EXP stops at the int limit instead of wrapping.
    item->EXP = SaturatingInt::Add(old, delta);

    bool isPrimary = true;
    bool apply = false;
    if (IsEquiped(id)) {
        AppRoot* app = AppRoot::Get();
        // Effects run at once just for an equipped item while the game is in play. Otherwise the
        // ids are still returned to the caller.
        apply = app && app->GameStatus() == EGameStatus::Play;
        isPrimary = IsPrimary(id).value_or(true);
    }
    std::vector<std::string> opened;
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (table && table->IsIDExist(id)) {
        auto row = table->GetItem(id);
        const std::vector<int> thresholds = Thresholds(*row);
        int n = TriggerEffectCount(*row, isPrimary);
        for (std::size_t i = 0; i < thresholds.size() && n > 0; ++i, --n) {
            // Passes just the levels crossed by this change: old EXP below the threshold, new EXP
            // at or above it. With thresholds 100 and 250, going from 90 to 290 opens both. A loss
            // opens none, and a threshold of 0 is not reported for an item that starts at 0.
            if (old >= thresholds[i] || item->EXP < thresholds[i]) continue;
            if (const auto& entry = row->ItemEffects[i])
                for (const auto& effect : entry->Array) opened.push_back(MyString::ToText(effect));
            // Sent once per level crossed, before the effects run and before the save.
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ItemLevelUp, id);
        }
    }
    if (apply) TriggerItemEffects(opened, false);
    if (isSaveUserData) UserData::Save();
    AchievementManager::Instance().CheckAchievements(EAchievement::UpgradeWeaponToLevel,
                                                     {std::any(GetItemLevel(id))});
    // Carries the delta that was asked for, even if the add stopped at the int limit.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_GiveItemEXP, id, delta);
    return opened;
}

// Uses the level as the index of the next entry, which holds while thresholds ascend. With 0, 100
// and 250 and an EXP of 120, the level is 2, thresholds[2] is 250 and the gain is 130.
std::optional<std::vector<std::string>> ItemManager::UpgradeItem(const std::string& id, bool isSaveUserData) {
    std::shared_ptr<ItemData> item = GetItem(id);
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!item || !table || !table->IsIDExist(id)) return std::nullopt;
    const std::vector<int> thresholds = Thresholds(*table->GetItem(id));
    const int level = GetItemLevel(id);
    // Must come before the indexing below: at the highest level the index would equal the number
    // of thresholds and read past the end.
    if (thresholds.empty() || IsItemMaxLevelReached(id)) return std::nullopt;
    return GiveItemEXP(id, thresholds[static_cast<std::size_t>(level)] - item->EXP, isSaveUserData);
}
