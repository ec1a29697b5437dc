#pragma once
// The integer bounded value; the base of health, shields, movement, sight, stacks, experience and
// electric power.
#include "core/SaturatingInt.h"
#include "data/ValueContainer.h"

class IntContainer : public ValueContainer<int> {
public:
    // Sums saturate: a bound from data may sit at either end of int.
    int HowToAdd(int value) const override { return SaturatingInt::Add(GetValue(), value); }
    int HowToSubtract(int value) const override { return SaturatingInt::Sub(GetValue(), value); }
    int HowToGetDelta(int value) const override { return SaturatingInt::Sub(value, GetValue()); }
    // The lower bound is tested first, so with MinValue above MaxValue every value ends at a bound.
    int HowToClamp(int value) const override;
    virtual int MaxSubMin() const { return SaturatingInt::Sub(MaxValue(), MinValue()); }
    virtual int MaxSubVal() const { return SaturatingInt::Sub(MaxValue(), GetValue()); }
};
