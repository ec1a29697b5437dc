#pragma once
// Health or shield: an integer value from 0 up to its maximum. The units subsystem adds its
// shield and damage rules.
#include "data/IntContainer.h"

class Durable : public IntContainer {
public:
    Durable() = default;
    // Full: the value starts at the maximum.
    explicit Durable(int maxValue) {
        m_maxValue = maxValue;
        m_value = maxValue;
    }
    int MinValue() const override { return 0; }
};
