#include "campaign/ItemManager.h"

#include "data/records/ItemData.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/tables/PresentationTables.h"
#include "save/UserData.h"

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

std::shared_ptr<ItemData> ItemManager::GetItem(const std::string& id) const {
    if (!UserData::Data) return nullptr;
    for (const auto& item : UserData::Data->Items)
        if (item && item->ID == id) return item;
    return nullptr;
}

void ItemManager::SendNewUnlockItemEvent() {
    bool rest = UserData::Data && !UserData::Data->NewUnlockItems.empty();
    GameEventDispatcher::Instance().Dispatch(rest ? CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem
                                                  : CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem);
}

void ItemManager::AcquireGuideItems() {
    auto* items = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!items) return;
    for (const auto& [id, row] : items->GetAllItems())
        if (row && id != "default" && MyString::ToText(row->Type) == "Guide") AcquireItem(row->ID, true, false);
}

void ItemManager::AcquireInitItems() {
    if (!UserData::Data) return;
    bool acquired = false;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigItem>()->GetAllItems()) {
        if (!row || Util::IsValid(row->Prerequisite) || GetItem(row->ID)) continue;
        auto item = std::make_shared<ItemData>();
        item->ID = row->ID;
        UserData::Data->AddItem(std::move(item));
        acquired = true;
    }
    if (acquired) UserData::Save();
}
