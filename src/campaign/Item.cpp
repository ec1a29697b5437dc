/*
 * Converts between the profile's item record and the Item component that shows it. ToItem finds or
 * adds the component on a host object, then binds the row through Init and replays the stored EXP
 * through SetEXP. FromItem goes the other way and reads the id and EXP back out of the component.
 */
#include "campaign/Item.h"

#include "data/ConfigManager.h"
#include "data/StringStringArray.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"

void Item::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    ItemEXPContainer::Entries entries;
    if (ConfigLine) entries = ConfigLine->ItemEffects;
    // An existing container is refilled, not replaced, so listeners on its level event stay
    // attached.
    if (EXPContainer)
        EXPContainer->Init(std::move(entries));
    else
        EXPContainer = std::make_unique<ItemEXPContainer>(std::move(entries));
    // The container's Init leaves the old value in place; without this step a reused Item would
    // keep the previous item's EXP.
    EXPContainer->Clear();
}

void Item::SetEXP(int value) {
    if (EXPContainer) EXPContainer->SetValue(value);
}

Item* ItemData::ToItem(platform::GameObject* host) const {
    if (!host) return nullptr;
    Item* item = host->GetComponent<Item>();
    if (!item) item = host->AddComponent<Item>();
    item->Init(ID);
    // Init must come first: it creates the container, without which SetEXP does nothing.
    item->SetEXP(EXP);
    return item;
}

ItemData ItemData::FromItem(const Item& item) {
    return ItemData(item.EXPContainer ? item.EXPContainer->GetValue() : 0,
                    item.ConfigLine ? item.ConfigLine->ID : std::string());
}
