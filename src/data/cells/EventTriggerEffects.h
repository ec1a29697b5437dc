#pragma once
// Effects that a buff runs when a named event happens, with an optional selector, filter and
// condition.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/cells/EffectArray.h"

struct JsonStruct;

class EventTriggerEffects {
public:
    REFLECTED(EventTriggerEffects);

    MyStringPtr EventName;
    MyStringPtr Selector;
    MyStringPtr Filter;
    std::vector<std::shared_ptr<EffectArray>> Effects;
    MyStringPtr Checker;

    // The length of the array decides the parts: [event, effects], [event, effects, checker],
    // [event, selector, filter, effects] or [event, selector, filter, effects, checker]; parts a
    // form lacks are none; any other length gives the event name alone. None when the cell is no array.
    static std::shared_ptr<EventTriggerEffects> __Create(const JsonStruct& info);
};

// Which entries of a row are for one event, judged once for a run that reads them at every step.
// It refers to the list and the name, so it lives only as long as the call that made it.
class EventMatches {
public:
    EventMatches(const std::vector<std::shared_ptr<EventTriggerEffects>>& entries, std::string_view eventName);
    int Count() const { return m_count; }
    // Entries past the first 64 are compared again.
    bool At(std::size_t index) const;

private:
    const std::vector<std::shared_ptr<EventTriggerEffects>>& m_entries;
    std::string_view m_eventName;
    std::uint64_t m_first = 0;
    int m_count = 0;
};
