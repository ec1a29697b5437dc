#pragma once
// A star node's electric power: a count from 0 up, raised and lowered by structure effects.
#include <limits>

#include "data/IntContainer.h"

class ElectricPower : public IntContainer {
public:
    ElectricPower() { m_maxValue = std::numeric_limits<int>::max(); }
    int MinValue() const override { return 0; }
};
