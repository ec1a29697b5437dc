#pragma once
// Effects that a buff runs when a named event happens, with an optional selector, filter and
// condition.
#include <memory>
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
