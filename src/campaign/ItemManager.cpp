/*
 * Links campaign events to item unlocks and answers questions about the item records in the user
 * profile. Awake registers the handlers, and each handler turns its event into an unlock kind and
 * a target id for UnlockItem. The record queries read UserData and the item table afresh on each
 * call, so nothing is cached here. Methods that change the profile differ in whether they save it,
 * which callers must respect.
 */
#include "campaign/ItemManager.h"

#include "campaign/EUnlockItem.h"

#include <algorithm>

#include "campaign/Tech.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"

// Listeners are bound to this object and are not removed here, so the call belongs once in
// start-up.
void ItemManager::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, this,
                    &ItemManager::OnPlayerAcquireCard);
    bus.AddListener(CommonValue::GameEvent_Strategy_AcquireTech, this, &ItemManager::OnAcquireTech);
    bus.AddListener(CommonValue::GameEvent_Strategy_BuildStructure, this, &ItemManager::OnBuildStructure);
    bus.AddListener(CommonValue::GameEvent_Strategy_ExploreStarNode, this, &ItemManager::OnExploreStarNode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_AllMissionsAccomplished, this,
                    &ItemManager::OnAllMissionsAccomplished);
    bus.AddListener(CommonValue::GameEvent_GamePlay_FinishGuide, this, &ItemManager::OnFinishGuide);
}

// ---------------------------------------------------------------- unlock listeners

void ItemManager::OnPlayerAcquireCard(OneCard* card) {
    if (card) UnlockItem(std::string(NameOf(EUnlockItem::AcquireCard)), card->ID);
}

void ItemManager::OnAcquireTech(Tech* tech) {
    if (tech) UnlockItem(std::string(NameOf(EUnlockItem::AcquireTech)), tech->ID);
}

void ItemManager::OnBuildStructure(const std::string& id) {
    UnlockItem(std::string(NameOf(EUnlockItem::BuildStructure)), id);
}

void ItemManager::OnExploreStarNode(StarNode* node) {
    // A null node or one without a miracle ends up as empty text and unlocks nothing. Without the
    // test below, UnlockItem would still grant the ExploreMiracle rows that have no target, since
    // those accept whatever param they get.
    const std::string miracle = node && node->Miracle ? MyString::ToText(node->Miracle->Str) : std::string();
    if (!miracle.empty()) UnlockItem(std::string(NameOf(EUnlockItem::ExploreMiracle)), miracle);
}

void ItemManager::OnAllMissionsAccomplished() {
    if (!SaveData::Data) return;
    // A copy: an unlock may end up changing the run's professions.
    const std::vector<std::string> professions = SaveData::Data->ProfessionsList;
    // One unlock call per profession, so a run with two professions can grant the items of both. A
    // row without a target matches on the first call and is already owned by the second.
    for (const std::string& id : professions)
        UnlockItem(std::string(NameOf(EUnlockItem::FinishGameWithProfession)), id);
}

void ItemManager::OnFinishGuide() {
    UnlockItem(std::string(NameOf(EUnlockItem::FinishGuide)), "");
}

// ---------------------------------------------------------------- records

std::shared_ptr<ItemConfigItem> ItemManager::ActiveRow(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    // The existence test has to come first, because GetItem answers a missing id with the table's
    // default row instead of null.
    if (!table || !table->IsIDExist(id)) return nullptr;
    auto row = table->GetItem(id);
    return row && MyBool::IsTrue(row->IsActive) ? row : nullptr;
}

bool ItemManager::IsHaveItem(const std::string& id) const {
    return GetItem(id) != nullptr;
}

// Linear search that returns the shared record itself, not a copy: a change to its EXP is a change
// to the profile.
std::shared_ptr<ItemData> ItemManager::GetItem(const std::string& id) const {
    if (!UserData::Data) return nullptr;
    for (const auto& item : UserData::Data->Items)
        if (item && item->ID == id) return item;
    return nullptr;
}

// An owned item without experience gives 0, so a caller can tell it from one that is not owned.
int ItemManager::GetItemEXP(const std::string& id) const {
    auto item = GetItem(id);
    return item ? item->EXP : -1;
}

// Counts the reached thresholds instead of storing a level. With thresholds 0, 100 and 250, an EXP
// of 120 gives level 2. The row is not required to be active here, unlike in ActiveRow.
int ItemManager::GetItemLevel(const std::string& id) const {
    auto item = GetItem(id);
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!item || !table || !table->IsIDExist(id)) return 0;
    const std::vector<int> thresholds = Thresholds(*table->GetItem(id));
    return static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(),
                                          [&](int threshold) { return threshold <= item->EXP; }));
}

bool ItemManager::IsItemMaxLevelReached(const std::string& id) const {
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!table || !table->IsIDExist(id)) return false;
    const std::size_t levels = table->GetItem(id)->ItemEffects.size();
    // A row without level entries has level 0 of 0, which would look like the maximum without the
    // first test.
    return levels > 0 && static_cast<std::size_t>(GetItemLevel(id)) == levels;
}

void ItemManager::ClearItems() {
    if (!UserData::Data) return;
    UserData::Data->Items.clear();
    UserData::Save();
}

// Works on the item records alone: the id stays on the new list if it is there.
void ItemManager::RemoveItem(const std::string& id) {
    if (!UserData::Data) return;
    auto& items = UserData::Data->Items;
    auto it =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item && item->ID == id; });
    if (it != items.end()) items.erase(it);
}

// ---------------------------------------------------------------- new items

bool ItemManager::IsNewUnlockItem(const std::string& id) const {
    if (!UserData::Data) return false;
    const auto& list = UserData::Data->NewUnlockItems;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Also false without a profile, so SendNewUnlockItemEvent then reports that nothing is left.
bool ItemManager::IsHaveRestOfNewUnlockItem() const {
    return UserData::Data && !UserData::Data->NewUnlockItems.empty();
}

void ItemManager::RemoveNewUnlockItem(const std::string& id) {
    if (!UserData::Data) return;
    auto& list = UserData::Data->NewUnlockItems;
    // Takes out every copy of the id, since an id can be on the list more than once. The save and
    // the event follow even when the id was not found.
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    UserData::Save();
    SendNewUnlockItemEvent();
}

// Sends one of two events according to the list as it stands now, so it must be called after the
// list has been changed.
void ItemManager::SendNewUnlockItemEvent() {
    GameEventDispatcher::Instance().Dispatch(IsHaveRestOfNewUnlockItem()
                                                 ? CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem
                                                 : CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem);
}
