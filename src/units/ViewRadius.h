#pragma once
// How far around its cell a unit clears the fog.
#include <limits>

#include "data/IntContainer.h"

class ViewRadius : public IntContainer {
public:
    ViewRadius() { m_maxValue = std::numeric_limits<int>::max(); }
    int MinValue() const override { return 0; }
};
