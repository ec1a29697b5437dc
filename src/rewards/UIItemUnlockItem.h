#pragma once
// A codex entry that only shows its row: clicks neither select it nor clear its "new" flag.
#include "rewards/UIItemItem.h"

class UIItemUnlockItem : public UIItemItem {
public:
    static constexpr const char* PrefabName = "UIItemUnlockItem";
    static void RegisterTemplate();

    void OnClick() override;
};
