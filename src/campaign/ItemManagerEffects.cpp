// The run's chrono weapons and the item effects a run gets from them and from the owned items.
#include <algorithm>

#include "campaign/ItemManager.h"
#include "campaign/TechEffect.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringStringArray.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "save/SaveData.h"
#include "save/UserData.h"

// Checks both the run and its list; IsEquiped relies on this before it reads SaveData::Data.
bool ItemManager::IsHaveWeaponSlots() const {
    return SaveData::Data && !SaveData::Data->ChronoWeapons.empty();
}

bool ItemManager::IsEquiped(const std::string& id) const {
    if (!IsHaveWeaponSlots()) return false;
    const auto& weapons = SaveData::Data->ChronoWeapons;
    return std::find(weapons.begin(), weapons.end(), id) != weapons.end();
}

// Three answers: none, true or false. Test has_value before reading the result, since an engaged
// optional holding false means a secondary weapon.
std::optional<bool> ItemManager::IsPrimary(const std::string& id) const {
    if (!IsEquiped(id)) return std::nullopt;
    // IsEquiped has found the id in the list, so the list has a front element.
    return SaveData::Data->ChronoWeapons.front() == id;
}

void ItemManager::FirstTriggerItemEffects() {
    TriggerItemsEffects(false);
}

void ItemManager::LoadItemsEffects() {
    TriggerItemsEffects(true);
}

// Runs the weapons first, in slot order with index 0 as the primary, and then the other owned
// items in profile order. The loading flag changes nothing in this pass and is handed down to
// TechEffect::Trigger.
void ItemManager::TriggerItemsEffects(bool isLoadingSaves) {
    if (IsHaveWeaponSlots()) {
        // Copies: an effect may change the lists being walked.
        const std::vector<std::string> weapons = SaveData::Data->ChronoWeapons;
        for (std::size_t i = 0; i < weapons.size(); ++i)
            TriggerItemEffects(weapons[i], i == 0, isLoadingSaves);
    }
    if (!UserData::Data || UserData::Data->Items.empty()) return;
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    const std::vector<std::shared_ptr<ItemData>> items = UserData::Data->Items;
    for (const auto& item : items) {
        // Skips records whose id has left the table; GetItem would otherwise hand back a fallback
        // row.
        if (!item || !table || !table->IsIDExist(item->ID)) continue;
        auto row = table->GetItem(item->ID);
        // Weapons act only from the run's weapon list: an owned one left at home adds nothing.
        if (MyString::ToText(row->Type) == "ChronoWeapon" || row->ItemEffects.empty()) continue;
        // Items that are not weapons have no slot, so they use the row's primary count.
        TriggerItemEffects(item->ID, true, isLoadingSaves);
    }
}

void ItemManager::TriggerItemEffects(const std::string& itemID, bool isPrimary, bool isLoadingSaves) {
    std::shared_ptr<ItemData> item = GetItem(itemID);
    auto row = ActiveRow(itemID);
    // The item must be owned and its row active: a weapon listed in the run but missing from the
    // profile gives nothing.
    if (!item || !row) return;
    const std::vector<int> thresholds = Thresholds(*row);
    std::vector<std::string> reached;
    int n = TriggerEffectCount(*row, isPrimary);
    // The limit counts entries looked at, not entries reached. With a count of 2, thresholds 0,
    // 100 and 250 and an EXP of 300, the first two entries give effects and the third does not.
    for (std::size_t i = 0; i < thresholds.size() && n > 0; ++i, --n)
        if (thresholds[i] <= item->EXP && row->ItemEffects[i])
            for (const auto& effect : row->ItemEffects[i]->Array) reached.push_back(MyString::ToText(effect));
    // The ids are gathered in full before the first effect runs, so an effect that changes the
    // item's EXP cannot alter this selection.
    TriggerItemEffects(reached, isLoadingSaves);
}

// Tests neither ownership nor level; the caller has already chosen the ids. An id listed twice is
// run twice.
void ItemManager::TriggerItemEffects(const std::vector<std::string>& itemEffects, bool isLoadingSaves) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigItemEffect>();
    if (!table) return;
    for (const std::string& id : itemEffects) {
        auto row = table->GetItem(id);
        if (!row) continue;
        for (const auto& effect : row->Effects) TechEffect::Trigger(MyString::ToText(effect), isLoadingSaves);
    }
}
