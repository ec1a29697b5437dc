#pragma once
// The stack counter of buffs and world enhancements: its lower bound is the row's minimum, which
// may be negative, instead of a fixed 0.
#include "data/IntContainer.h"

class BuffStack : public IntContainer {
public:
    BuffStack(int minStacks, int maxStacks) : BuffMinStacks(minStacks) { MaxValue(maxStacks); }

    int BuffMinStacks = 0;
    int MinValue() const override { return BuffMinStacks; }
};
