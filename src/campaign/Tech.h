#pragma once
// A tech, opportunity or awake event bound to its row: what runs when it is acquired and, for an
// opportunity, when its battle ends. Made on demand; the run keeps only the ids.
#include <memory>
#include <string>

class ItemConfigTech;

class Tech {
public:
    std::shared_ptr<ItemConfigTech> ConfigLine;
    // The bound row's id (empty before Init).
    std::string ID;

    // A missing id binds the table's default row.
    void Init(const std::string& id);
    // Each id of the row's Effects, in order, as a tech effect.
    void TriggerEffect(bool isLoadingSaves);
    // The same for OffEffects.
    void TriggerOffEffect(bool isLoadingSaves);
};
