#pragma once
// How many stacks a buff loses when a named event happens.
#include <memory>

#include "core/Reflected.h"
#include "data/MyBool.h"
#include "data/MyString.h"

struct JsonStruct;

class EventReduceStacks {
public:
    REFLECTED(EventReduceStacks);

    MyStringPtr EventName;
    MyStringPtr Reduce;
    MyBoolPtr IsUsePercentage;

    // [event name, reduce, is use percentage (optional, false)]; none when the cell is no array.
    static std::shared_ptr<EventReduceStacks> __Create(const JsonStruct& info);

    // The stacks kept of `stacks` after this reduction: Reduce is a whole number of stacks, or a
    // percentage of them when it ends with "%" or IsUsePercentage is set. A negative amount keeps
    // more than `stacks`.
    int GetRest(int stacks) const;
};
