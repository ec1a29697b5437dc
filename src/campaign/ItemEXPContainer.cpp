/*
 * Turns changes of an EXP value into reports of the levels they reach. Init loads the level
 * entries, sets the upper bound and moves NextIndex back to the start. SetValue then stores the
 * clamped value, advances NextIndex past the entries now reached and raises the event with them.
 * NextIndex moves back only in Init, so a falling value does not undo a level.
 */
#include "campaign/ItemEXPContainer.h"

#include <charconv>
#include <string>

#include "core/SaturatingInt.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"

ItemEXPContainer::ItemEXPContainer(Entries arr) {
    Init(std::move(arr));
}

// The whole text must be a number that fits an int: "12a", an overflow or a null entry gives 0.
int ItemEXPContainer::Threshold(const std::shared_ptr<StringStringArray>& entry) {
    const std::string text = entry ? MyString::ToText(entry->Str) : std::string();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void ItemEXPContainer::Init(Entries arr) {
    int max = 0;
    // Thresholds of 0, 100 and 250 give a maximum of 350, above the last threshold, so the last
    // level stays within reach. The sum saturates instead of overflowing.
    for (const auto& entry : arr) max = SaturatingInt::Add(max, Threshold(entry));
    MaxValue(max);
    EXPArray = std::move(arr);
    NextIndex = 0;
}

void ItemEXPContainer::SetValue(int value) {
    // Stored even when unchanged: every change reports its levels, reached or not.
    GetValue(HowToClamp(value));
    Entries reached;
    std::shared_ptr<StringStringArray> next;
    if (!EXPArray.empty()) {
        // Stops at the first entry not reached, so thresholds should ascend. With 0, 100 and 250
        // and NextIndex 0, a value of 120 reports the first two entries and passes the third as
        // next.
        while (NextIndex < static_cast<int>(EXPArray.size()) &&
               GetValue() >= Threshold(EXPArray[static_cast<std::size_t>(NextIndex)])) {
            reached.push_back(EXPArray[static_cast<std::size_t>(NextIndex)]);
            ++NextIndex;
        }
        if (NextIndex < static_cast<int>(EXPArray.size()))
            next = EXPArray[static_cast<std::size_t>(NextIndex)];
    }
    // Raised even when nothing was reached; next is null once the entries have run out or when
    // there were none.
    EventOnLevelsUp.Invoke(this, std::move(reached), next);
}

void ItemEXPContainer::Clear() {
    SetValue(MinValue());
}
