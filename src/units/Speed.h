#pragma once
// How many cells one move step of a unit may cover.
#include <limits>

#include "data/IntContainer.h"

class Speed : public IntContainer {
public:
    Speed() { m_maxValue = std::numeric_limits<int>::max(); }
    int MinValue() const override { return 0; }
};
