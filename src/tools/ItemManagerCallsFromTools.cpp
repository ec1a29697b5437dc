// Item experience as the console and the GM panel give it. The level effects an item triggers when
// it levels up in battle come with the items' effects.
#include <charconv>
#include <vector>

#include "campaign/ItemManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "save/UserData.h"

namespace {
// With both the EXP and the delta at or below this, their sum is at most 1073741820 and fits in an
// int.
constexpr int kMaxItemEXP = 536870910;

// The EXP thresholds of an item's levels, in row order.
std::vector<int> Thresholds(const std::string& id) {
    std::vector<int> out;
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!table->IsIDExist(id)) return out;
    auto row = table->GetItem(id);
    for (const auto& effect : row->ItemEffects) {
        if (!effect || !effect->Str) continue;
        const std::string text = effect->Str->Value();
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // Only text that is a whole integer counts: "300" is taken, while "300x" stops early and
        // is left out.
        if (ec == std::errc() && end == text.data() + text.size()) out.push_back(v);
    }
    return out;
}
}  // namespace

void ItemManager::GiveItemEXP(const std::string& id, int delta, bool isSaveUserData) {
    std::shared_ptr<ItemData> item = GetItem(id);
    if (!item) return;
    if (delta <= kMaxItemEXP && item->EXP <= kMaxItemEXP) {
        int before = item->EXP;
        item->EXP += delta;
        // Each threshold crossed raises its own event: from 50 EXP, a delta of 300 gives 350 and
        // passes both 100 and 300, so two events go out. A threshold equal to the old EXP was
        // reached before and stays silent.
        for (int threshold : Thresholds(id))
            if (before < threshold && threshold <= item->EXP)
                GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ItemLevelUp, id);
    }
    if (isSaveUserData) UserData::Save();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_GiveItemEXP, id, delta);
}

void ItemManager::UpgradeItem(const std::string& id, bool isSaveUserData) {
    std::shared_ptr<ItemData> item = GetItem(id);
    if (!item) return;
    std::vector<int> thresholds = Thresholds(id);
    // The count of reached thresholds is the index of the next one, which relies on ascending
    // order. With thresholds 100 and 300 and 150 EXP, level is 1 and 150 EXP are given; at the
    // last level nothing is given or saved.
    size_t level = 0;
    for (int t : thresholds)
        if (t <= item->EXP) ++level;
    if (thresholds.empty() || level >= thresholds.size()) return;
    GiveItemEXP(id, thresholds[level] - item->EXP, isSaveUserData);
}
