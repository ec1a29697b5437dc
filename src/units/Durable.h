#pragma once
// Health or shield: an integer value from 0 up to its maximum. The units subsystem adds its
// shield and damage rules.
#include "data/IntContainer.h"

class Durable : public IntContainer {
public:
    int MinValue() const override { return 0; }
};
