/*
 * Supplies the float arithmetic for ValueContainer; sums and differences start from the current
 * value and are not clamped here.
 */
#pragma once
// The float bounded value.
#include "data/ValueContainer.h"

class FloatContainer : public ValueContainer<float> {
public:
    float HowToAdd(float value) const override { return GetValue() + value; }
    float HowToSubtract(float value) const override { return GetValue() - value; }
    // From a current value of 3, a target of 5 gives 2.
    float HowToGetDelta(float value) const override { return value - GetValue(); }
    float HowToClamp(float value) const override;
};
