#pragma once
// The integer bounded value; the base of health, shields, movement, sight, stacks, experience and
// electric power.
#include "data/ValueContainer.h"

class IntContainer : public ValueContainer<int> {
public:
    int HowToAdd(int value) const override { return GetValue() + value; }
    int HowToSubtract(int value) const override { return GetValue() - value; }
    int HowToGetDelta(int value) const override { return value - GetValue(); }
    // The lower bound is tested first, so with MinValue above MaxValue every value ends at a bound.
    int HowToClamp(int value) const override;
    virtual int MaxSubMin() const { return MaxValue() - MinValue(); }
    virtual int MaxSubVal() const { return MaxValue() - GetValue(); }
};
