#pragma once
// A buff id with a stack count, as cells name buffs to attach to units or sides, or to test for.
#include <memory>

#include "core/Reflected.h"
#include "data/MyBool.h"
#include "data/MyString.h"

struct JsonStruct;

class BuffAndStacks {
public:
    REFLECTED(BuffAndStacks);

    MyStringPtr BuffID;
    MyStringPtr Stacks;
    MyBoolPtr IsMultipleByEfficiency;

    // [buff id, stacks, is multiple by efficiency (optional, false)]; none when the cell is no array.
    static std::shared_ptr<BuffAndStacks> __Create(const JsonStruct& info);

    // The stacks to add to `currentStacks`: Stacks read as a change of them, scaled by `efficiency`
    // when IsMultipleByEfficiency is set, made whole.
    int CalculateIncreasedStacks(int currentStacks, float efficiency) const;
};
