#pragma once
// A view of one owned item: its row and its experience with levels, built from the profile's record.
#include <memory>
#include <string>

#include "campaign/ItemEXPContainer.h"
#include "ui/BaseUI.h"

class ItemConfigItem;

class Item : public BaseUI {
public:
    std::shared_ptr<ItemConfigItem> ConfigLine;
    std::unique_ptr<ItemEXPContainer> EXPContainer;

    // Takes the row (the table's default row for a missing id), its level entries, and EXP 0.
    void Init(const std::string& id);
    void SetEXP(int value);
};
