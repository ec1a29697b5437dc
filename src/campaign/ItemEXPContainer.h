#pragma once
// An item's experience as a bounded value with levels: the row's level entries, each an absolute
// EXP threshold with the item effects it opens. Levels once reached stay reached until Init.
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "data/IntContainer.h"

class StringStringArray;

class ItemEXPContainer : public IntContainer {
public:
    using Entries = std::vector<std::shared_ptr<StringStringArray>>;

    explicit ItemEXPContainer(Entries arr);

    // (container, entries reached by the change, next entry); raised by every change, with no
    // entries and no next entry when the change reached none.
    GameEvent<ItemEXPContainer*, Entries, std::shared_ptr<StringStringArray>> EventOnLevelsUp;
    Entries EXPArray;
    // The first entry not reached yet.
    int NextIndex = 0;

    int MinValue() const override { return 0; }
    void SetValue(int value) override;
    // New entries; the maximum becomes the sum of their thresholds. The value is left for Clear.
    void Init(Entries arr);
    void Clear();

    static int Threshold(const std::shared_ptr<StringStringArray>& entry);
};
