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
};
